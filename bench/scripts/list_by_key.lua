local keys, counts, total = {}, {}, 0
for i = 1, 2000 do
    keys[i] = "key" .. i
    counts[keys[i]] = i
end
for turn = 1, 3000 do
    for i = 1, 2000 do
        counts[keys[i]] = counts[keys[i]] + 1
    end
end
for _, count in pairs(counts) do
    total = total + count
end
print(total)
