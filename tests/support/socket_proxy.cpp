#include "socket_proxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace testing {
namespace {

constexpr std::size_t kChunk = 4 * 1024;

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) throw std::invalid_argument("path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SocketProxy::SocketProxy(std::string path, std::string upstream, Behaviour behaviour)
    : path_(std::move(path)), upstream_(std::move(upstream)), behaviour_(behaviour) {
    ::unlink(path_.c_str());
    if (::pipe(wake_) != 0) throw std::runtime_error("no pipe");
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path_);
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0) {
        throw std::runtime_error("the proxy cannot listen at " + path_);
    }
    acceptor_ = std::thread([this] { Accept(); });
}

SocketProxy::~SocketProxy() {
    stopping_ = true;
    const char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
    acceptor_.join();
    {
        const std::lock_guard lock(mutex_);
        for (std::thread& relay : relays_) relay.join();
    }
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::unlink(path_.c_str());
}

void SocketProxy::Accept() {
    while (!stopping_) {
        pollfd fds[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++connections_;
        const std::lock_guard lock(mutex_);
        relays_.emplace_back([this, client] { Relay(client); });
    }
}

void SocketProxy::Relay(int client) {
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(upstream_);
    if (server < 0 ||
        ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        if (server >= 0) ::close(server);
        return;
    }
    const std::string& cut = behaviour_.cutWhenClientSends;
    char buffer[64 * 1024];
    for (;;) {
        pollfd fds[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 || (fds[2].revents & POLLIN) != 0) break;
        if (fds[0].revents != 0) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            const std::string_view bytes(buffer, static_cast<std::size_t>(n));
            if (!cut.empty() && bytes.find(cut) != std::string_view::npos) break;
            if (!SendAll(server, buffer, bytes.size())) break;
        }
        if (fds[1].revents != 0) {
            const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            // What the server wrote goes on in chunks, with a pause between two of them, cut
            // short when the proxy stops.
            bool sent = true;
            for (std::size_t at = 0; sent && at < static_cast<std::size_t>(n); at += kChunk) {
                pollfd wake{wake_[0], POLLIN, 0};
                if (at > 0 && ::poll(&wake, 1, static_cast<int>(behaviour_.pause.count())) != 0) {
                    sent = false;
                    break;
                }
                sent = SendAll(client, buffer + at,
                               std::min(kChunk, static_cast<std::size_t>(n) - at));
            }
            if (!sent) break;
        }
    }
    ::close(client);
    ::close(server);
}

}  // namespace testing
