// Helpers of the POSIX system tests: a directory tree of their own under the
// temporary directory, and guards that put back the current directory and
// environment variables that a test changes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_tree {

namespace fs = std::filesystem;

inline std::string current_dir() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

class TempTree {
 public:
  TempTree() {
    std::string templ = (fs::temp_directory_path() / "launcher-test-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    base_ = fs::canonical(templ).string();
    ::chmod(base_.c_str(), 0755);
  }
  ~TempTree() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(base_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0755);
    fs::remove_all(base_, ec);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& path() const { return base_; }
  std::string at(std::string_view rel) const { return rel.empty() ? base_ : base_ + "/" + std::string(rel); }

  std::string dir(std::string_view rel) const {
    fs::create_directories(at(rel));
    return at(rel);
  }
  std::string file(std::string_view rel, std::string_view content = "") const {
    const std::string full = at(rel);
    fs::create_directories(fs::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }

 private:
  std::string base_;
};

// Puts the current directory back when the test ends.
class CwdGuard {
 public:
  CwdGuard() : saved_(current_dir()) {}
  ~CwdGuard() { (void)::chdir(saved_.c_str()); }
  CwdGuard(const CwdGuard&) = delete;
  CwdGuard& operator=(const CwdGuard&) = delete;

 private:
  std::string saved_;
};

// Puts an environment variable back (or removes it again) when the test ends.
class EnvGuard {
 public:
  explicit EnvGuard(std::string name) : name_(std::move(name)) {
    if (const char* v = std::getenv(name_.c_str())) saved_ = v;
  }
  ~EnvGuard() {
    if (saved_)
      ::setenv(name_.c_str(), saved_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  void set(const std::string& value) const { ::setenv(name_.c_str(), value.c_str(), 1); }
  void unset() const { ::unsetenv(name_.c_str()); }

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

}  // namespace test_tree
