#pragma once

#include <boost/variant.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace util {

// The engine's parameter set: values under keys that are compared as exact text.
class Parameterized {
public:
    using Value = boost::variant<int, double, std::string>;

    virtual ~Parameterized() = default;

    virtual void setParameter(std::string key, Value value)
    {
        keys_.push_back(key);
        values_.insert_or_assign(std::move(key), std::move(value));
    }

    virtual void removeParameter(const std::string& key)
    {
        values_.erase(key);
        keys_.erase(std::remove(keys_.begin(), keys_.end(), key), keys_.end());
    }

    // Writes `*value` and returns true only when the key holds a value of exactly that type.
    template <typename T>
    bool getParameter(const std::string& key, T* value) const
    {
        const auto entry = values_.find(key);
        const T* stored = entry == values_.end() ? nullptr : boost::get<T>(&entry->second);
        if (stored != nullptr) {
            *value = *stored;
        }
        return stored != nullptr;
    }

    // The keys in the order in which they were set, each as often as it was set.
    const std::vector<std::string>& keysAsSet() const { return keys_; }

private:
    std::map<std::string, Value> values_;
    std::vector<std::string> keys_;
};

} // namespace util
