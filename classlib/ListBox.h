// CListBox: a list box control, one line per message.
#pragma once

#include <vector>

#include "classlib/Wnd.h"

class CListBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int AddString(const std::string& texte) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texte.c_str()))); }
    // At the index given (-1: at the end), even in a sorted list.
    int InsertString(int index, const std::string& texte) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(texte.c_str()))); }
    // Reserves room for that many more lines holding that many bytes of text in all.
    int InitStorage(int lignes, UINT octets) { return static_cast<int>(SendMessage(LB_INITSTORAGE, static_cast<WPARAM>(lignes), static_cast<LPARAM>(octets))); }
    int DeleteString(int index) { return static_cast<int>(SendMessage(LB_DELETESTRING, static_cast<WPARAM>(index))); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
    void GetText(int index, CString& texte) const;
    // The locale by which a sorted list compares its lines.
    LCID GetLocale() const { return static_cast<LCID>(SendMessage(LB_GETLOCALE)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
    int SetSel(int index, BOOL choisi = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(choisi), index)); }
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
    int GetSelItems(int max, int* index) const { return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(index))); }
};

inline void CListBox::GetText(int index, CString& texte) const
{
    const int n = GetTextLen(index);
    if (n == LB_ERR) {
        texte.clear();
        return;
    }
    std::vector<char> tampon(static_cast<size_t>(n) + 1);
    const int lus = static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(tampon.data())));
    texte.assign(tampon.data(), static_cast<size_t>(lus > 0 ? lus : 0));
}
