// The part of the framework's TComponent that TMediaPlayer uses: an owner
// and a name. It stands in until the framework exists; re-basing
// TMediaPlayer on TComponent replaces only this header.
#pragma once

#include <string>
#include <utility>

class TComponentStandIn {
 public:
  explicit TComponentStandIn(TComponentStandIn* owner = nullptr) : m_owner(owner) {}
  virtual ~TComponentStandIn() = default;
  TComponentStandIn(const TComponentStandIn&) = delete;
  TComponentStandIn& operator=(const TComponentStandIn&) = delete;

  // Not owned here: the owner frees its components.
  TComponentStandIn* Owner() const { return m_owner; }
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

 private:
  TComponentStandIn* m_owner = nullptr;
  std::string m_name;
};
