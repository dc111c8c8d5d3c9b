// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// A stand-in for Windows' UIAutomationCore.dll that records, instead of serving clients, every
// UI Automation event a program raises: for the Windows suite under Wine, whose own core has
// no clients and no notifications. Put in a test prefix's system32 and chosen for one program
// alone (WINEDLLOVERRIDES=uiautomationcore=n), it tells the program's UI Automation bridge
// that a client listens, takes the providers it is given, and writes one line per event to
// C:\uia-record.txt, UTF-8, fields separated by tabs:
//   root       NAME  TYPE                         a window answered WM_GETOBJECT
//   focus      NAME  TYPE  value=V  description=D  in=PARENT  window=W  texts=T1|T2...
//                                                 (W the window it stands in, with its texts)
//   opened     NAME  TYPE  texts=T1|T2...         a window opened, with its static texts
//   event      NAME  TYPE  ID                     any other event
//   property   NAME  TYPE  ID                     a property change
//   notify     NAME  TYPE  kind=K  processing=P  activity=A  WORDS
// NAME and TYPE are the element's, as its provider answers them: what a screen reader would
// read of it. The providers are asked inside the program, on the thread that raised the event,
// as the real core would ask them.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

// The Value pattern's provider (UIAutomationCore.h), which mingw-w64's headers lack. Declared
// outside the anonymous namespace: a class of this file alone with no implementation in it
// would let the optimiser take every call through it for one that never happens.
struct ValueProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL *readOnly) = 0;
};

namespace {
const IID ValueProviderId = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

// UI Automation's identifiers (UIAutomationClient.h), under names of their own.
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID FullDescriptionProperty = 30159;
constexpr PATTERNID ValuePattern = 10002;
constexpr EVENTID FocusChangedEvent = 20005;
constexpr EVENTID WindowOpenedEvent = 20016;
constexpr int TextControlType = 50020;
constexpr int WindowControlType = 50032;

void Record(const std::wstring &line)
{
    const std::wstring whole = line + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, whole.c_str(), static_cast<int>(whole.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, whole.c_str(), static_cast<int>(whole.size()), bytes.data(), size, nullptr,
                        nullptr);
    HANDLE file = CreateFileW(L"C:\\uia-record.txt", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// A text as one field of a line: line breaks and tabs written as \n, \r and \t.
std::wstring FromBstr(BSTR text)
{
    std::wstring field;
    for (UINT i = 0; text && i < SysStringLen(text); ++i) {
        switch (text[i]) {
        case L'\n': field += L"\\n"; break;
        case L'\r': field += L"\\r"; break;
        case L'\t': field += L"\\t"; break;
        default: field += text[i];
        }
    }
    return field;
}

// A property as a client reads it: the provider's own, else its host's (a window's element
// whose provider leaves its name or type to its window handle), as the real core merges them.
VARIANT Property(IRawElementProviderSimple *provider, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(provider->GetPropertyValue(id, &value)) && value.vt != VT_EMPTY)
        return value;
    VariantClear(&value);
    IRawElementProviderSimple *host = nullptr;
    if (SUCCEEDED(provider->get_HostRawElementProvider(&host)) && host) {
        if (FAILED(host->GetPropertyValue(id, &value)))
            VariantInit(&value);
        host->Release();
    }
    return value;
}

std::wstring StringProperty(IRawElementProviderSimple *provider, PROPERTYID id)
{
    VARIANT value = Property(provider, id);
    std::wstring text;
    if (value.vt == VT_BSTR)
        text = FromBstr(value.bstrVal);
    VariantClear(&value);
    return text;
}

std::wstring ControlType(IRawElementProviderSimple *provider)
{
    VARIANT value = Property(provider, ControlTypeProperty);
    // An integer as Qt gives it: VT_I4 up to Qt 6.7, VT_INT from 6.8 on; the core takes both.
    int type = 0;
    if (value.vt == VT_I4)
        type = value.lVal;
    else if (value.vt == VT_INT)
        type = value.intVal;
    VariantClear(&value);
    switch (type) {
    case 50000: return L"button";
    case 50004: return L"edit";
    case 50016: return L"spinner";
    case 50020: return L"text";
    case 50026: return L"group";
    case 50032: return L"window";
    case 50033: return L"pane";
    default: return std::to_wstring(type);
    }
}

std::wstring Element(IRawElementProviderSimple *provider)
{
    if (!provider)
        return L"(none)\t(none)";
    return StringProperty(provider, NameProperty) + L"\t" + ControlType(provider);
}

// The interface id names of object, with a reference the caller releases; nullptr when the
// object has none.
template<typename Interface>
Interface *Query(IUnknown *object, REFIID id)
{
    Interface *found = nullptr;
    if (!object || FAILED(object->QueryInterface(id, reinterpret_cast<void **>(&found))))
        return nullptr;
    return found;
}

std::wstring Value(IRawElementProviderSimple *provider)
{
    IUnknown *pattern = nullptr;
    std::wstring text;
    if (FAILED(provider->GetPatternProvider(ValuePattern, &pattern)) || !pattern)
        return text;
    if (ValueProvider *value = Query<ValueProvider>(pattern, ValueProviderId)) {
        BSTR got = nullptr;
        if (SUCCEEDED(value->get_Value(&got)))
            text = FromBstr(got);
        SysFreeString(got);
        value->Release();
    }
    pattern->Release();
    return text;
}

IRawElementProviderFragment *Fragment(IUnknown *provider)
{
    return Query<IRawElementProviderFragment>(provider, IID_IRawElementProviderFragment);
}

IRawElementProviderSimple *Simple(IRawElementProviderFragment *fragment)
{
    return Query<IRawElementProviderSimple>(fragment, IID_IRawElementProviderSimple);
}

IRawElementProviderFragment *Parent(IRawElementProviderFragment *fragment)
{
    IRawElementProviderFragment *parent = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_Parent, &parent)))
        return nullptr;
    return parent;
}

std::wstring ParentName(IRawElementProviderSimple *provider)
{
    std::wstring name;
    if (IRawElementProviderFragment *fragment = Fragment(provider)) {
        if (IRawElementProviderFragment *parent = Parent(fragment)) {
            if (IRawElementProviderSimple *simple = Simple(parent)) {
                name = StringProperty(simple, NameProperty);
                simple->Release();
            }
            parent->Release();
        }
        fragment->Release();
    }
    return name;
}

// The names of the static texts among provider's descendants, in order, joined by "|".
void CollectTexts(IRawElementProviderFragment *fragment, std::wstring &texts, int depth)
{
    if (depth > 8)
        return;
    IRawElementProviderFragment *child = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
        return;
    while (child) {
        if (IRawElementProviderSimple *simple = Simple(child)) {
            if (ControlType(simple) == L"text")
                texts += (texts.empty() ? L"" : L"|") + StringProperty(simple, NameProperty);
            simple->Release();
        }
        CollectTexts(child, texts, depth + 1);
        IRawElementProviderFragment *next = nullptr;
        if (FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
}

// The provider of a window handle's own element, as UiaHostProviderFromHwnd gives it: named by
// the window's title, a window by its type.
class HostProvider final : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND hwnd)
        : window(hwnd)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT *value) override
    {
        VariantInit(value);
        if (id == NameProperty) {
            wchar_t title[256] = {};
            GetWindowTextW(window, title, 256);
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(title);
        } else if (id == ControlTypeProperty) {
            value->vt = VT_I4;
            value->lVal = WindowControlType;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window;
    LONG references = 1;
};

// The window an element stands in, nearest first, as "window=NAME<tab>texts=T1|T2...": what a
// screen reader reads of a dialog that takes the focus.
std::wstring WindowOf(IRawElementProviderSimple *provider)
{
    IRawElementProviderFragment *fragment = Fragment(provider);
    for (int depth = 0; fragment && depth < 16; ++depth) {
        IRawElementProviderFragment *parent = Parent(fragment);
        fragment->Release();
        fragment = parent;
        if (IRawElementProviderSimple *simple = Simple(fragment)) {
            const bool window = ControlType(simple) == L"window";
            std::wstring name = StringProperty(simple, NameProperty);
            simple->Release();
            if (window) {
                std::wstring texts;
                CollectTexts(fragment, texts, 0);
                fragment->Release();
                return L"window=" + name + L"\ttexts=" + texts;
            }
        }
    }
    if (fragment)
        fragment->Release();
    return L"window=\ttexts=";
}

} // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    Record(L"root\t" + Element(provider));
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND hwnd, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = hwnd ? new HostProvider(hwnd) : nullptr;
    return hwnd ? S_OK : E_INVALIDARG;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    if (id == FocusChangedEvent && provider) {
        Record(L"focus\t" + Element(provider) + L"\tvalue=" + Value(provider) + L"\tdescription="
               + StringProperty(provider, FullDescriptionProperty) + L"\tin=" + ParentName(provider) + L"\t"
               + WindowOf(provider));
    } else if (id == WindowOpenedEvent && provider) {
        std::wstring texts;
        if (IRawElementProviderFragment *fragment = Fragment(provider)) {
            CollectTexts(fragment, texts, 0);
            fragment->Release();
        }
        Record(L"opened\t" + Element(provider) + L"\ttexts=" + texts);
    } else {
        Record(L"event\t" + Element(provider) + L"\t" + std::to_wstring(id));
    }
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *provider, PROPERTYID id, VARIANT,
                                                      VARIANT)
{
    Record(L"property\t" + Element(provider) + L"\t" + std::to_wstring(id));
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *provider, int kind, int processing,
                                         BSTR displayString, BSTR activityId)
{
    Record(L"notify\t" + Element(provider) + L"\tkind=" + std::to_wstring(kind) + L"\tprocessing="
           + std::to_wstring(processing) + L"\tactivity=" + FromBstr(activityId) + L"\t" + FromBstr(displayString));
    return S_OK;
}

HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple *)
{
    return S_OK;
}

HRESULT WINAPI UiaDisconnectAllProviders()
{
    return S_OK;
}

} // extern "C"
