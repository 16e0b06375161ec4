local stock, total = {}, 0
for i = 0, 19999 do
    stock["item" .. i] = i % 7
end
for turn = 1, 50 do
    for i = 0, 19999 do
        local key = "item" .. ((i * 7919 + turn) % 20000)
        stock[key] = stock[key] + turn
    end
end
for _, count in pairs(stock) do
    total = total + count
end
print(total)
