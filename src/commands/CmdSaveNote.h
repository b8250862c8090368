#ifndef CmdSaveNote_HeaderFile
#define CmdSaveNote_HeaderFile

#include "CmdBase.h"

#include <TCollection_ExtendedString.hxx>

//! Stores the note dialog's text: into the note being edited (its
//! presentation and its comment in the document), or, when none is, into a
//! new comment note on the selected part, placed at the point picked on it,
//! facing the viewer and shown at once.
class CmdSaveNote : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSaveNote, CmdBase)
public:
  explicit CmdSaveNote(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! Under the item's lock. 0 when saved or when there is nothing to save
  //! (no note edited, empty text); 1 with a trace message when the edited
  //! note is gone from the controller (it is then no longer edited) or its
  //! label holds no comment, and when a new note has no part to go on or
  //! cannot be made.
  int perform() override;

private:
  int saveCurrentNote(const TCollection_ExtendedString& theText);
  int createNote(const TCollection_ExtendedString& theText);
};

#endif
