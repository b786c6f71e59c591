// A guard against a read that waits forever on a named pipe: after five seconds it
// opens the pipes for writing whenever a reader waits on one, so that a hang ends the
// test with a failure instead of its time limit.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

class GardeTube {
public:
    explicit GardeTube(std::vector<std::string> tubes)
        : m_tubes(std::move(tubes)), m_garde([this] {
              for (int i = 0; !m_fini; ++i) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  for (const auto& tube : m_tubes) {
                      const int fd = i < 500 ? -1 : ::open(tube.c_str(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          m_debloque = true;
                          ::close(fd);
                      }
                  }
              }
          }) {}
    ~GardeTube() { arrete(); }
    GardeTube(const GardeTube&) = delete;
    GardeTube& operator=(const GardeTube&) = delete;

    // True when a read had to be freed.
    bool arrete() {
        m_fini = true;
        if (m_garde.joinable()) {
            m_garde.join();
        }
        return m_debloque;
    }

private:
    std::vector<std::string> m_tubes;
    std::atomic<bool> m_fini{false};
    std::atomic<bool> m_debloque{false};
    std::thread m_garde;
};
