local composite, primes = {}, 0
for i = 1, 8000 do composite[i] = 0 end
for turn = 1, 600 do
    for i = 2, 8000 do
        composite[i] = 0
    end
    for i = 2, 8000 do
        if composite[i] == 0 then
            primes = primes + 1
            for k = i + i, 8000, i do
                composite[k] = 1
            end
        end
    end
end
print(primes)
