#pragma once

// A proxy on a Unix socket in front of another one, for tests of a client against a slow
// or broken server: every byte passes, what the server writes in chunks of 4 KiB with a
// pause between two chunks of one write, and a connection can be cut when its client sends
// given bytes. It runs on
// threads of its own and stops when destroyed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing {

class SocketProxy {
  public:
    struct Behaviour {
        // Between two chunks of what the server wrote at once.
        std::chrono::milliseconds pause{0};
        // A connection is cut as soon as its client sends these bytes (at the start of a
        // piece or within it); empty for never.
        std::string cutWhenClientSends;
    };

    // Listens at `path` (made anew) and passes each connection on to `upstream`.
    SocketProxy(std::string path, std::string upstream, Behaviour behaviour);
    ~SocketProxy();
    SocketProxy(const SocketProxy&) = delete;
    SocketProxy& operator=(const SocketProxy&) = delete;

    const std::string& path() const { return path_; }
    int connections() const { return connections_.load(); }

  private:
    void Accept();
    void Relay(int client);

    std::string path_;
    std::string upstream_;
    Behaviour behaviour_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};  // written to on stop: every thread's poll returns
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    std::vector<std::thread> relays_;
    std::thread acceptor_;
};

}  // namespace testing
