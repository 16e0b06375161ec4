local total = 0
for i = 1, 1000000 do
    local text = "item " .. i
    text = text:sub(1, 3):upper() .. text:sub(6)
    if text:find("77", 1, true) then total = total + #text end
end
print(total)
