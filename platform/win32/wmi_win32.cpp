// The WMI seam over COM: one locator, one connection and one forward-only query per call.
#include <windows.h>
#include <wbemidl.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/system_wmi.h"
#include "platform/win32/com_ptr.h"

namespace quill::platform {
namespace {

using win32::ComPtr;
using win32::SafeArrayData;
using win32::ScopedComInitializer;
using win32::UniqueBstr;
using win32::UniqueVariant;

WmiStatus Status(HRESULT hr) { return WmiStatus{static_cast<std::int32_t>(hr)}; }

std::string BstrToAnsi(BSTR text) { return WideToAnsi(std::wstring_view(text, SysStringLen(text))); }

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Systems without WMI (or with it removed) would make the locator fail slowly or not at all, so look for it
// first. Windows has the WMI service core there; Wine provides WMI with the locator's DLL alone.
bool WmiPresent() {
  char directory[MAX_PATH + 1] = {};
  UINT n = GetSystemDirectoryA(directory, sizeof directory);
  if (n == 0 || n > MAX_PATH) return false;
  std::string wbem = std::string(directory, n) + "\\wbem\\";
  return FileExists(wbem + "wbemcore.dll") || FileExists(wbem + "wbemprox.dll");
}

bool ParseInteger(const std::string& text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

WmiValue Integer(std::int64_t value) {
  WmiValue out;
  out.kind = WmiValue::Kind::Integer;
  out.integer = value;
  return out;
}

WmiValue ByteArray(SAFEARRAY* array) {
  WmiValue out;
  LONG lower = 0, upper = -1;
  if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
      FAILED(SafeArrayGetUBound(array, 1, &upper))) {
    return out;
  }
  out.kind = WmiValue::Kind::Bytes;
  if (upper < lower) return out;
  SafeArrayData data(array);
  if (!data.get()) return WmiValue{};
  const auto* first = static_cast<const std::uint8_t*>(data.get());
  out.bytes.assign(first, first + (static_cast<std::size_t>(upper - lower) + 1));
  return out;
}

// WMI hands 32-bit unsigned properties over as VT_I4 and 64-bit ones as decimal strings; the CIM type says
// which reading is meant.
WmiValue ToValue(const VARIANT& v, CIMTYPE type) {
  switch (V_VT(&v)) {
    case VT_BSTR: {
      WmiValue out;
      out.text = BstrToAnsi(V_BSTR(&v));
      if ((type == CIM_UINT64 || type == CIM_SINT64) && ParseInteger(out.text, out.integer)) {
        out.text.clear();
        out.kind = WmiValue::Kind::Integer;
      } else {
        out.kind = WmiValue::Kind::Text;
      }
      return out;
    }
    case VT_I1: return Integer(V_I1(&v));
    case VT_UI1: return Integer(V_UI1(&v));
    case VT_I2: return Integer(V_I2(&v));
    case VT_UI2: return Integer(V_UI2(&v));
    case VT_I4:
      return Integer(type == CIM_UINT32 ? static_cast<std::int64_t>(static_cast<std::uint32_t>(V_I4(&v))) : V_I4(&v));
    case VT_UI4: return Integer(V_UI4(&v));
    case VT_INT: return Integer(V_INT(&v));
    case VT_UINT: return Integer(V_UINT(&v));
    case VT_I8: return Integer(V_I8(&v));
    case VT_UI8: return Integer(static_cast<std::int64_t>(V_UI8(&v)));
    case VT_BOOL: return Integer(V_BOOL(&v) != VARIANT_FALSE ? 1 : 0);
    case VT_ARRAY | VT_UI1: return ByteArray(V_ARRAY(&v));
    default: return WmiValue{};  // VT_NULL, VT_EMPTY and kinds no caller reads
  }
}

WmiObject ReadObject(IWbemClassObject& object, const std::vector<std::wstring>& names) {
  WmiObject out;
  out.properties.reserve(names.size());
  for (const std::wstring& name : names) {
    UniqueVariant value;
    CIMTYPE type = CIM_EMPTY;
    if (FAILED(object.Get(name.c_str(), 0, value.put(), &type, nullptr))) {
      out.properties.emplace_back();  // the class has no such property
      continue;
    }
    out.properties.push_back(ToValue(value.get(), type));
  }
  return out;
}

class Win32Wmi final : public Wmi {
 public:
  WmiStatus Query(const std::string& wmiNamespace, const std::string& query,
                  const std::vector<std::string>& properties, std::vector<WmiObject>& results) override {
    if (!WmiPresent()) return WmiStatus{kWmiUnavailable};
    ScopedComInitializer com;  // declared first: every COM object below is released before COM is left
    if (!com.usable()) return Status(com.result());

    ComPtr<IWbemLocator> locator;
    HRESULT hr = CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&locator));
    if (FAILED(hr)) return Status(hr);
    UniqueBstr resource(AnsiToWide(wmiNamespace));
    if (!resource) return Status(E_OUTOFMEMORY);
    ComPtr<IWbemServices> services;
    hr = locator->ConnectServer(resource.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services);
    if (FAILED(hr)) return Status(hr);
    // The connection must impersonate the caller, or the WMI service refuses most classes.
    hr = CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                           RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
    if (FAILED(hr)) return Status(hr);

    UniqueBstr language(L"WQL");
    UniqueBstr text(AnsiToWide(query));
    if (!language || !text) return Status(E_OUTOFMEMORY);
    ComPtr<IEnumWbemClassObject> objects;
    hr = services->ExecQuery(language.get(), text.get(), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                             nullptr, &objects);
    if (FAILED(hr)) return Status(hr);

    std::vector<std::wstring> names;
    names.reserve(properties.size());
    for (const std::string& property : properties) names.push_back(AnsiToWide(property));

    std::vector<WmiObject> found;
    for (;;) {
      ComPtr<IWbemClassObject> object;
      ULONG returned = 0;
      // Returning immediately defers errors of the query (an unknown class, say) to the first Next.
      hr = objects->Next(WBEM_INFINITE, 1, &object, &returned);
      if (FAILED(hr)) return Status(hr);
      if (returned == 0 || !object) break;
      found.push_back(ReadObject(*object.Get(), names));
    }
    results = std::move(found);
    return Status(S_OK);
  }
};

}  // namespace

Wmi& SystemWmi() {
  static Win32Wmi wmi;
  return wmi;
}

}  // namespace quill::platform
