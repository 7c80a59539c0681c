#pragma once
// Owners for COM resources: interface pointers (WRL's ComPtr releases them), BSTRs, VARIANTs, access to a
// SAFEARRAY's data, and the COM library on the calling thread.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <string>
#include <utility>

namespace quill::platform::win32 {

template <typename Interface>
using ComPtr = Microsoft::WRL::ComPtr<Interface>;

class UniqueBstr {
 public:
  explicit UniqueBstr(const std::wstring& text)
      : bstr_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~UniqueBstr() { SysFreeString(bstr_); }
  UniqueBstr(const UniqueBstr&) = delete;
  UniqueBstr& operator=(const UniqueBstr&) = delete;

  BSTR get() const { return bstr_; }
  explicit operator bool() const { return bstr_ != nullptr; }

 private:
  BSTR bstr_;
};

class UniqueVariant {
 public:
  UniqueVariant() { VariantInit(&value_); }
  ~UniqueVariant() { VariantClear(&value_); }
  UniqueVariant(const UniqueVariant&) = delete;
  UniqueVariant& operator=(const UniqueVariant&) = delete;

  const VARIANT& get() const { return value_; }
  // Clears the held value and hands out the storage for a call that fills it.
  VARIANT* put() {
    VariantClear(&value_);
    return &value_;
  }

 private:
  VARIANT value_;
};

// Locks a SAFEARRAY's elements in memory for reading; unlocked when the owner ends.
class SafeArrayData {
 public:
  explicit SafeArrayData(SAFEARRAY* array) : array_(array) {
    if (array_ && FAILED(SafeArrayAccessData(array_, &data_))) data_ = nullptr;
  }
  ~SafeArrayData() {
    if (data_) SafeArrayUnaccessData(array_);
  }
  SafeArrayData(const SafeArrayData&) = delete;
  SafeArrayData& operator=(const SafeArrayData&) = delete;

  const void* get() const { return data_; }

 private:
  SAFEARRAY* array_;
  void* data_ = nullptr;
};

// Enters COM on this thread for the owner's lifetime. A thread that already runs COM in another apartment
// model answers RPC_E_CHANGED_MODE: COM is usable then, but that entry is not ours to leave.
class ScopedComInitializer {
 public:
  explicit ScopedComInitializer(DWORD model = COINIT_APARTMENTTHREADED) : result_(CoInitializeEx(nullptr, model)) {}
  ~ScopedComInitializer() {
    if (SUCCEEDED(result_)) CoUninitialize();  // S_OK and S_FALSE both count one entry
  }
  ScopedComInitializer(const ScopedComInitializer&) = delete;
  ScopedComInitializer& operator=(const ScopedComInitializer&) = delete;

  bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
  HRESULT result() const { return result_; }

 private:
  HRESULT result_;
};

}  // namespace quill::platform::win32
