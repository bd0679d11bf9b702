#pragma once

#include <map>
#include <string>

namespace engine {

// Small stored values, in the file "settings" of the writable folder. Every change is written at once and atomically.
// The file can hold a login token, so only its owner may read it.
class Settings {
public:
    // Follows the writable folder when that changes.
    static Settings& shared();
    explicit Settings(std::string path);

    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

}  // namespace engine
