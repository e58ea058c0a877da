#include "win32/screen_reader.h"

#include <oleacc.h>

#include <new>

namespace win32 {
namespace {

// The functions of oleacc, oleaut32 and ole32 this needs, loaded at the first question.
struct Libraries {
    using CreateStd = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using FromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);

    CreateStd createStd = nullptr;
    FromObject fromObject = nullptr;
    AllocString allocString = nullptr;

    template <typename F>
    static F Find(const wchar_t* library, const char* name) {
        const HMODULE module = LoadLibraryW(library);
        if (module == nullptr) return nullptr;
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

    static const Libraries* Get() {
        static const Libraries loaded = [] {
            Libraries l;
            l.createStd = Find<CreateStd>(L"oleacc.dll", "CreateStdAccessibleObject");
            l.fromObject = Find<FromObject>(L"oleacc.dll", "LresultFromObject");
            l.allocString = Find<AllocString>(L"oleaut32.dll", "SysAllocString");
            // The object is handed over through COM: this thread joins it, as a window's.
            if (const auto init = Find<Initialize>(L"ole32.dll", "CoInitializeEx")) {
                init(nullptr, COINIT_APARTMENTTHREADED);
            }
            return l;
        }();
        const bool whole = loaded.createStd && loaded.fromObject && loaded.allocString;
        return whole ? &loaded : nullptr;
    }
};

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The control's standard object, with its name, value and description from the window. A
// COM object is destroyed by its own Release, never through the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Spoken final : public IAccessible {
  public:
    Spoken(IAccessible* standard, HWND control, const SpokenTexts& texts,
           const Libraries& libraries)
        : standard_(standard), control_(control), texts_(texts), libraries_(libraries) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Its children's enumeration and its window are the standard object's; every other
        // interface (COM's own for handing the object over among them) is this object's.
        if (iid == __uuidof(IEnumVARIANT) || iid == __uuidof(IOleWindow)) {
            return standard_->QueryInterface(iid, out);
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return standard_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        return standard_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v,
                                     EXCEPINFO* e, UINT* a) override {
        return standard_->Invoke(d, r, l, f, p, v, e, a);
    }

    // IAccessible: what the window says of the control itself
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return standard_->get_accName(child, name);
        return Guarded(name, [this] { return texts_.Name(control_); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!IsSelf(child)) return standard_->get_accValue(child, value);
        if (!IsWindow(control_)) return Gone(value);
        std::optional<std::wstring> said;
        try {
            said = texts_.Value(control_);
        } catch (...) {
            return Gone(value);
        }
        if (!said) return standard_->get_accValue(child, value);
        return Answer(*said, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (!IsSelf(child)) return standard_->get_accDescription(child, text);
        return Guarded(text, [this] { return texts_.Description(control_); });
    }

    // and the rest as the standard object has it
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return standard_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override {
        return standard_->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** p) override {
        return standard_->get_accChild(c, p);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override {
        return standard_->get_accRole(c, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override {
        return standard_->get_accState(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override {
        return standard_->get_accHelp(c, h);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, LONG* t) override {
        return standard_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return standard_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override {
        return standard_->get_accFocus(c);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override {
        return standard_->get_accSelection(c);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return standard_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT c) override {
        return standard_->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* w, LONG* h, VARIANT c) override {
        return standard_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT s, VARIANT* e) override {
        return standard_->accNavigate(d, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* c) override {
        return standard_->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override {
        return standard_->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override {
        return standard_->put_accName(c, n);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override {
        return standard_->put_accValue(c, v);
    }

  private:
    // A screen reader may hold the object after its window has gone: then, and should a
    // text fail, it hears that the object is no longer there; nothing is thrown at it.
    static HRESULT Gone(BSTR* out) {
        if (out != nullptr) *out = nullptr;
        return RPC_E_DISCONNECTED;
    }
    template <typename Text>
    HRESULT Guarded(BSTR* out, Text text) const {
        if (!IsWindow(control_)) return Gone(out);
        try {
            return Answer(text(), out);
        } catch (...) {
            return Gone(out);
        }
    }

    HRESULT Answer(const std::wstring& text, BSTR* out) const {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (text.empty()) return S_FALSE;
        *out = libraries_.allocString(text.c_str());
        return *out == nullptr ? E_OUTOFMEMORY : S_OK;
    }

    IAccessible* standard_;
    HWND control_;
    const SpokenTexts& texts_;
    const Libraries& libraries_;
    LONG references_ = 1;
};
#pragma GCC diagnostic pop

LRESULT CALLBACK SpokenProc(HWND control, UINT message, WPARAM wp, LPARAM lp, UINT_PTR,
                            DWORD_PTR data) {
    if (message != WM_GETOBJECT || static_cast<LONG>(lp) != OBJID_CLIENT) {
        return DefSubclassProc(control, message, wp, lp);
    }
    const Libraries* libraries = Libraries::Get();
    if (libraries == nullptr) return DefSubclassProc(control, message, wp, lp);
    IAccessible* standard = nullptr;
    if (FAILED(libraries->createStd(control, OBJID_CLIENT, __uuidof(IAccessible),
                                    reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return DefSubclassProc(control, message, wp, lp);
    }
    auto* spoken = new (std::nothrow)
        Spoken(standard, control, *reinterpret_cast<const SpokenTexts*>(data), *libraries);
    if (spoken == nullptr) {
        standard->Release();
        return DefSubclassProc(control, message, wp, lp);
    }
    const LRESULT answer = libraries->fromObject(__uuidof(IAccessible), wp, spoken);
    spoken->Release();  // the answer holds its own reference
    return answer;
}

}  // namespace

void AnswerScreenReaders(HWND control, const SpokenTexts& texts) {
    SetWindowSubclass(control, &SpokenProc, 2, reinterpret_cast<DWORD_PTR>(&texts));
}

void AnnounceValueChange(HWND control) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
