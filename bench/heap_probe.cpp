// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALIMBRA contributors

// A probe of the C library's heap, preloaded into the application by the
// memory benchmark (LD_PRELOAD). When KALIMBRA_HEAP_PROBE names a folder that
// holds the named pipes "request" and "reply", a thread of its own answers
// each request line: "stats" with the heap's figures, "trim" with the same
// figures once malloc_trim has given the free memory back. The figures, in
// bytes: in_use (allocated, mmapped blocks included), free (held by the heap
// but not allocated), mmap (of in_use, the blocks mmapped one by one).
#include <malloc.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string figures() {
    const struct mallinfo2 info = mallinfo2();
    char line[160];
    std::snprintf(line, sizeof line, "in_use=%zu free=%zu mmap=%zu\n", info.uordblks + info.hblkhd,
                  info.fordblks, info.hblkhd);
    return line;
}

std::string answer(const char* request) {
    if (std::strncmp(request, "trim", 4) == 0) {
        malloc_trim(0);
    }
    return figures();
}

void* answerRequests(void* folder) {
    const std::string requestPath = std::string(static_cast<const char*>(folder)) + "/request";
    const std::string replyPath = std::string(static_cast<const char*>(folder)) + "/reply";
    for (;;) {
        FILE* request = std::fopen(requestPath.c_str(), "r");
        if (request == nullptr) {
            return nullptr;
        }
        char line[64] = {};
        const bool read = std::fgets(line, sizeof line, request) != nullptr;
        std::fclose(request);
        if (!read) {
            continue;
        }
        const std::string reply = answer(line);
        FILE* out = std::fopen(replyPath.c_str(), "w");
        if (out == nullptr) {
            return nullptr;
        }
        std::fputs(reply.c_str(), out);
        std::fclose(out);
    }
}

__attribute__((constructor)) void startProbe() {
    const char* folder = std::getenv("KALIMBRA_HEAP_PROBE");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    pthread_t thread;
    if (pthread_create(&thread, nullptr, answerRequests, strdup(folder)) == 0) {
        pthread_detach(thread);
    }
}

}  // namespace
