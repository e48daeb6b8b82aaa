/*
 * Puts an accessible object, the hidden system caret and the system's accessibility events behind
 * the memo's window. MemoAccessibility is fed from two sides: the window's messages, which it sees
 * before the view handles them, and the editor's changes, which it observes. The accessible object
 * is counted by references, one of them held by MemoAccessibility, and it reads the editor at each
 * question instead of keeping a copy of the text. The editor must outlive MemoAccessibility, whose
 * destructor cuts the object off before giving up its reference.
 */
#include "memo_accessible.h"

#include <oleacc.h>

#include <string>
#include <utility>

#include "controls/memo_spoken_name.h"
#include "system/system_dll.h"

namespace velkoran {

namespace {

// oleacc.dll is not one of the system's known DLLs: it is loaded from the system folder
// only, and only when a reader first asks.
struct Oleacc {
    // Each pointer is tested for null where it is used, independently of the other: without
    // CreateStdAccessibleObject the memo still answers for its own name, role, value and state.
    LPFNLRESULTFROMOBJECT lresult_from_object = nullptr;
    LPFNCREATESTDACCESSIBLEOBJECT create_std_accessible_object = nullptr;
};

const Oleacc& LoadedOleacc() {
    // Both functions are looked up together on the first call, and later calls get the same
    // pointers.
    static const Oleacc oleacc{
        SystemDllFunction<LPFNLRESULTFROMOBJECT>(L"oleacc.dll", "LresultFromObject"),
        SystemDllFunction<LPFNCREATESTDACCESSIBLEOBJECT>(L"oleacc.dll", "CreateStdAccessibleObject")};
    return oleacc;
}

// The object itself is asked for as VT_I4 with CHILDID_SELF, which is 0. A VT_I4 of 1, a first
// child, does not match, nor does VT_EMPTY.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The string belongs to whoever receives it, to be freed with SysFreeString. The length is passed
// along, so the text needs no closing zero; null comes back when memory runs out.
BSTR NewBstr(std::u16string_view text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

}  // namespace

// The memo's accessible object: the role, name, value and state are the memo's; the rest
// (place, parent, focus, hit test) is the system's standard object for the window.
class MemoTextObject final : public IAccessible {
public:
    // If the standard object cannot be made, `standard_` stays null and only the forwarded
    // questions fail.
    MemoTextObject(HWND window, MemoEditor& editor) : window_(window), editor_(&editor) {
        if (const auto create = LoadedOleacc().create_std_accessible_object)
            create(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard_));
    }

    // The memo is gone: every question fails from now on.
    void Disconnect() {
        // A null editor is the mark of a disconnected object. It is set before the release below,
        // so a question arriving during that release is already refused.
        editor_ = nullptr;
        // The member is emptied before its reference is dropped, so a second Disconnect, as from
        // the last Release after the memo has gone, does nothing.
        if (standard_ != nullptr) std::exchange(standard_, nullptr)->Release();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the caller releases.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local, since the member may be gone by the time the count is returned.
        const ULONG left = --references_;
        if (left == 0) {
            Disconnect();
            delete this;
        }
        return left;
    }

    // IDispatch: readers ask through IAccessible itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // The memo's own answers.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // The connection is tested before the child, and on either failure the output is left
        // untouched.
        if (editor_ == nullptr) return RPC_E_DISCONNECTED;
        if (!IsSelf(child)) return E_INVALIDARG;
        *name = NewBstr(kMemoSpokenName);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (editor_ == nullptr) return RPC_E_DISCONNECTED;
        if (!IsSelf(child)) return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    // The whole text, its lines ended as in a native multi-line edit box.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (editor_ == nullptr) return RPC_E_DISCONNECTED;
        if (!IsSelf(child)) return E_INVALIDARG;
        const MemoDocument& document = editor_->Document();
        std::u16string text;
        // Joined afresh for each question: lines "ab" and "c" give "ab\r\nc", and an empty last
        // line leaves the text ending in CR LF.
        for (int line = 0; line < document.LineCount(); ++line) {
            if (line > 0) text += u"\r\n";
            text += document.LineText(line);
        }
        *value = NewBstr(text);
        // A null BSTR also stands for an empty string, so it counts as a failure only when there
        // was text to copy.
        return *value == nullptr && !text.empty() ? E_OUTOFMEMORY : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (editor_ == nullptr) return RPC_E_DISCONNECTED;
        if (!IsSelf(child)) return E_INVALIDARG;
        LONG bits = STATE_SYSTEM_FOCUSABLE;
        // GetFocus knows only the calling thread's focus, so this bit depends on the question
        // being answered on the window's thread.
        if (GetFocus() == window_) bits |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowVisible(window_)) bits |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(window_)) bits |= STATE_SYSTEM_UNAVAILABLE;
        state->vt = VT_I4;
        state->lVal = bits;
        return S_OK;
    }

    // The system's answers for the window.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return Ask(&IAccessible::get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return Ask(&IAccessible::get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        return Ask(&IAccessible::get_accChild, child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Ask(&IAccessible::get_accDescription, child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return Ask(&IAccessible::get_accHelp, child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return Ask(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
        return Ask(&IAccessible::get_accKeyboardShortcut, child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return Ask(&IAccessible::get_accFocus, child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return Ask(&IAccessible::get_accSelection, children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Ask(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Ask(&IAccessible::accSelect, flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return Ask(&IAccessible::accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Ask(&IAccessible::accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return Ask(&IAccessible::accHitTest, left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Ask(&IAccessible::accDoDefaultAction, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

private:
    // Private, so that outside code must go through Release. It does not release `standard_`
    // itself: Disconnect has done so by then.
    ~MemoTextObject() = default;

    // Forwards one question to the standard object through a pointer to member. Arguments go by
    // value, so output pointers reach the system's object unchanged and it writes straight into
    // the caller's variables.
    template <class... Parameters, class... Arguments>
    HRESULT Ask(HRESULT (STDMETHODCALLTYPE IAccessible::*question)(Parameters...), Arguments... arguments) {
        // Tested even though the editor is not used here: RPC_E_DISCONNECTED says that the memo is
        // gone, E_FAIL that there is no standard object.
        if (editor_ == nullptr) return RPC_E_DISCONNECTED;
        if (standard_ == nullptr) return E_FAIL;
        return (standard_->*question)(arguments...);
    }

    // Starts at one, the reference of whoever creates the object.
    ULONG references_ = 1;
    HWND window_;
    MemoEditor* editor_;
    IAccessible* standard_ = nullptr;
};

MemoAccessibility::MemoAccessibility(HWND window, MemoEditor& editor) : window_(window), editor_(editor) {
    editor_.AddObserver(*this);
}

MemoAccessibility::~MemoAccessibility() {
    editor_.RemoveObserver(*this);
    if (object_ != nullptr) {
        // Release alone may not destroy the object, as a reader can hold another reference;
        // Disconnect makes sure that it no longer reaches the editor.
        object_->Disconnect();
        object_->Release();
    }
    if (has_caret_) DestroyCaret();
}

std::optional<LRESULT> MemoAccessibility::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_GETOBJECT: {
            const auto lresult_from_object = LoadedOleacc().lresult_from_object;
            // Object ids are signed 32-bit values, OBJID_CLIENT being -4, so `lparam` is cut to
            // that width: the upper half of a 64-bit one must not spoil the comparison.
            if (static_cast<LONG>(lparam) != OBJID_CLIENT || lresult_from_object == nullptr) return std::nullopt;
            // Handing the object to another process takes COM on this thread; the window's
            // thread is a single-threaded apartment, or already was one.
            static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            (void)com;
            if (object_ == nullptr) object_ = new MemoTextObject(window_, editor_);
            // The system takes its own reference for the reader; the one in `object_` stays here
            // and serves later requests.
            return lresult_from_object(__uuidof(IAccessible), wparam, object_);
        }
        // No answer is returned, so the view still sees the message and tells the editor.
        case WM_SETFOCUS: MakeCaret(); return std::nullopt;
        case WM_KILLFOCUS:
            if (std::exchange(has_caret_, false)) DestroyCaret();
            return std::nullopt;
        case WM_PAINT:
            // Scrolling moves the caret across the window without moving it in the text.
            PlaceCaret();
            return std::nullopt;
        default: return std::nullopt;
    }
}

void MemoAccessibility::LineHeightChanged() {
    // Without the focus there is nothing to do: the next WM_SETFOCUS makes a caret of the new
    // height.
    if (has_caret_) MakeCaret();
}

void MemoAccessibility::MakeCaret() {
    // Created, never shown: the view draws the caret itself. A new caret replaces the old.
    const MemoRect caret = editor_.RectOf(editor_.Caret());
    has_caret_ = CreateCaret(window_, nullptr, 1, caret.bottom - caret.top) != FALSE;
    // Forgets the old place, or PlaceCaret would take an unmoved text caret for one already placed
    // and leave the new system caret unset.
    caret_at_ = {-1, -1};
    PlaceCaret();
}

void MemoAccessibility::PlaceCaret() {
    if (!has_caret_) return;
    const MemoRect rect = editor_.RectOf(editor_.Caret());
    // Paintings that leave the caret where it was stop here, so they send readers no events.
    if (rect.left == caret_at_.x && rect.top == caret_at_.y) return;
    caret_at_ = {rect.left, rect.top};
    SetCaretPos(rect.left, rect.top);
    // Sent after the move, so a listener that asks at once finds the new place.
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_CARET, CHILDID_SELF);
}

// The event carries no text: a listener has to ask for the value again.
void MemoAccessibility::ValueChanged() {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

void MemoAccessibility::TextInserted(TextPosition /*from*/, TextPosition /*to*/) { ValueChanged(); }

void MemoAccessibility::TextCleared() { ValueChanged(); }

void MemoAccessibility::TextEdited(const TextChange& /*change*/) { ValueChanged(); }

void MemoAccessibility::CaretMoved(TextPosition /*caret*/) { PlaceCaret(); }

}  // namespace velkoran
