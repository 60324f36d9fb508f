#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared by the fuzz targets and their corpus replay.
namespace fuzz {

// A folder of this process for files a reader must find on disk, in memory-backed
// /dev/shm where it exists so that saves into it cost no disk flush; removed at exit.
const std::string& ScratchFolder();
std::string ScratchFile(const std::string& name);
void WriteScratchFile(const std::string& path, std::string_view bytes);

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Reports a broken promise of a reader and stops, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* what);
inline void Check(bool held, const char* what) {
  if (!held) Fail(what);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
