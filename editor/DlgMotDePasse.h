// The dialog in which the management password is typed (template 132).
#pragma once

#include <string>

#include "classlib/Dialog.h"

class CDlgMotDePasse : public CDialog {
public:
    explicit CDlgMotDePasse(CWnd* parent = nullptr);
    ~CDlgMotDePasse() override = default;

    // The text confirmed with OK; empty when the dialog was not confirmed.
    virtual std::string RetourneSaisie() const { return m_texteSaisi; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_saisie;
    std::string m_texteSaisi;
};
