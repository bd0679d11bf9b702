#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {
class Worker;
enum class PixelFormat;
}  // namespace engine

namespace sp {

// Reads armature files into the ArmatureDataManager, and remembers which it has read. Each load returns the skeleton's
// name, which is empty when the file is refused. Main thread only; it has a thread of its own for asynchronous loads.
class DataReaderHelper : public engine::Object {
public:
    using FileCache = std::map<std::string, std::string>;  // skeleton names by path

    static DataReaderHelper* sharedDataReaderHelper() { return engine::singleton<DataReaderHelper>(); }
    static void purgeSharedDataReaderHelper() { engine::singletonSlot<DataReaderHelper>().reset(); }

    // Multiplies the positions of the files that are read from now on.
    float getPositionReadScale() const { return m_positionScale; }
    void setPositionReadScale(float scale) { m_positionScale = scale; }

    std::string addDataFromXML(const std::string& xmlPath, const std::string& name, const std::string& imagePath,
                               const std::string& plistPath);
    std::string addDataFromXMLData(std::string_view xml, const std::string& name);
    std::string addDataFromImage(const std::string& imagePath, const std::string& name, const std::string& plistPath);
    // Requests for one file share one read; one file is handed over in a frame.
    void addDataFromImageAsync(const std::string& imagePath, const std::string& name, engine::Callback<> done,
                               bool fullColor);
    // Reads on the thread what `addDataFromImage` would read at once, for a file that is wanted soon; one asked for
    // before it is done is read at once if the thread has not begun it, else waited for.
    void preloadDataFromImage(const std::string& imagePath, const std::string& name);
    // Drops the requests that the thread has not begun.
    void clearLoadingQueue();

    // How many files `addDataFromImage` has read on the calling thread, rather than finding them read.
    std::uint64_t readAtOnce() const { return m_readAtOnce; }

    bool hasCache(const std::string& path, const std::string& name) const;
    bool hasDataCache(const std::string& path, const std::string& name) const;
    bool hasTextureCache(const std::string& path) const;
    const FileCache& getFileCache() const { return m_files; }
    void removeCache(const std::string& path, const std::string& name);
    void clearAll() { m_files.clear(); }

private:
    struct Load;
    struct Request;

    void requestLoad(const std::string& imagePath, const std::string& name, engine::Callback<> done,
                     engine::PixelFormat format);
    std::string registerLoad(Load& load);
    // A load on its way that a load at once could take over.
    std::shared_ptr<Request> pendingLoad(const std::string& imagePath, const std::string& name) const;
    void addImageAsyncCallBack(const std::shared_ptr<Request>& request);

    float m_positionScale = 1;
    FileCache m_files;
    std::vector<std::shared_ptr<Request>> m_requests;
    std::uint64_t m_readAtOnce = 0;
    engine::RefPtr<engine::Worker> m_worker;
};

}  // namespace sp
