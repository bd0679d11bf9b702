#pragma once

#include <cstdint>
#include <string>

#include "model/Model.h"

namespace version {

// One resource file of the update, as the file list names it.
class FileInfo : public ValueObjcet {
public:
    enum Status : std::uint8_t { kPresent = 0, kToDownload = 1, kDownloadStarted = 2 };

    static FileInfo* create() { return engine::construct<FileInfo>(); }

    // Relative to the resource root, such as "data/local.txt.varne".
    const std::string& getFile() const { return m_file; }
    void setFile(std::string file) { m_file = std::move(file); }
    const std::string& getMD5() const { return m_md5; }
    void setMD5(std::string md5) { m_md5 = std::move(md5); }
    int getSize() const { return m_size; }
    void setSize(int size) { m_size = size; }
    std::uint8_t getDownloadStatus() const { return m_downloadStatus; }
    void setDownloadStatus(std::uint8_t status) { m_downloadStatus = status; }
    // An earlier run had started to fetch it.
    bool getResume() const { return m_resume; }
    void setResume(bool resume) { m_resume = resume; }
    const std::string& getRemoteURL() const { return m_remoteURL; }
    void setRemoteURL(std::string url) { m_remoteURL = std::move(url); }
    const std::string& getLocalURL() const { return m_localURL; }
    void setLocalURL(std::string path) { m_localURL = std::move(path); }

private:
    std::string m_file, m_md5;
    int m_size = 0;
    std::uint8_t m_downloadStatus = kPresent;
    bool m_resume = false;
    std::string m_remoteURL, m_localURL;
};

}  // namespace version
