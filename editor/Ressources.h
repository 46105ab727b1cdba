// Identifiers of vocabox's resources: icon, dialog templates and their controls.
#pragma once

#define IDI_VOCABOX 128
#define IDD_BANQUES_COURS 129
#define IDD_BANQUE_MOTS 131
#define IDD_MOT_DE_PASSE 132

// Word-bank dialog
#define IDC_LISTE_MOTS 1000
#define IDC_SAISIE_MOT 1001
#define IDC_EDITER 1002
#define IDC_SUPPRIMER 1003
#define IDC_INSERER 1004
#define IDC_RECUPERER 1005
#define IDC_FERMER 1006
#define IDC_AIDE 1010
#define IDC_NOM_BANQUE 1017

// Main dialog
#define IDC_MODIFIER 1007
#define IDC_LISTE_BANQUES 1009

// Password dialog
#define IDC_MOT_DE_PASSE 1018

// Help topic of the word-bank editor in the tutor's help file
#define IDH_BANQUE_MOTS 7301
