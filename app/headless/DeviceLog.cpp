#include "app/headless/DeviceLog.h"

#include <stdexcept>
#include <system_error>

#include <atomic>
#include <cstdio>
#include <sys/stat.h>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace frontend {

DeviceLog::DeviceLog(const std::filesystem::path& file, std::ostream& err, std::size_t maxBytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Each file the log opens (rotation opens new ones) is the player's alone, and an
    // older, looser one is tightened.
    spdlog::file_event_handlers privately;
    privately.after_open = [](const spdlog::filename_t&, std::FILE* f) { ::fchmod(::fileno(f), 0600); };
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> fileSink;
    try {
        fileSink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, kOldFiles, false,
                                                                          privately);
    } catch (const spdlog::spdlog_ex& e) {
        throw std::runtime_error("cannot open the device log " + file.string() + ": " + e.what());
    }
    fileSink->set_level(spdlog::level::info);
    fileSink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    auto errSink = std::make_shared<spdlog::sinks::ostream_sink_mt>(err, true);
    errSink->set_level(spdlog::level::warn);
    errSink->set_pattern("gaveltown: %l: %v");
    // The error stream first: should the file fail (a full disk), a warning still reaches it.
    logger_ = std::make_shared<spdlog::logger>("device", spdlog::sinks_init_list{errSink, fileSink});
    logger_->set_level(spdlog::level::info);
    // Said once in our words instead of the library's banner on every failed line; the
    // log goes on trying, and its warnings still reach the error stream.
    logger_->set_error_handler([&err, file, said = std::make_shared<std::atomic<bool>>(false)](const std::string& why) {
        if (said->exchange(true)) return;
        err << "gaveltown: warning: the device log " << file.string() << " cannot be written (" << why
            << "); warnings still come here" << std::endl;
    });
    // A warning is often the last thing written before things go wrong; keep it on disk.
    logger_->flush_on(spdlog::level::warn);
    previous_ = spdlog::default_logger();
    spdlog::set_default_logger(logger_);
}

DeviceLog::~DeviceLog() {
    logger_->flush();
    if (previous_) spdlog::set_default_logger(previous_);
}

}  // namespace frontend
