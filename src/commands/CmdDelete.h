#ifndef CmdDelete_HeaderFile
#define CmdDelete_HeaderFile

#include "CmdBase.h"

#include <Tavrix_Info.h>

//! Deletes what the user chose: the note being edited, else the assembly
//! rows selected in the tree, else one PMI presentation (dimension,
//! datum or tolerance, note) selected in the view. A deleted row takes its
//! products out of the document (every instance of them), the view and the
//! tree; the toast names what went. There is no undo.
class CmdDelete : public CmdBase
{
  QRV_DEFINE_RTTI(CmdDelete, CmdBase)
public:
  explicit CmdDelete(CmdAppItem* theApp) : CmdBase(theApp) {}

  //! Deletes the products of the selected tree rows that name a document
  //! label: their owners leave the view, the labels the document, every row
  //! of them the tree, and "<names> have been removed" is shown and logged.
  //! Rows naming no label are neither deleted nor named. False, touching
  //! nothing, when no selected row names a label.
  bool deleteSelectedTreeItems();

  //! Deletes the one PMI presentation selected in the view: a dimension,
  //! datum or tolerance leaves the view, the controller and the document
  //! (its label forgets its attributes; true also when it names no label),
  //! a note as deleteNotePresentation does. False when not exactly one
  //! owner is selected or it is no such presentation.
  bool deleteSelectedPresentations();

  //! Deletes a note from the view, the PMI controller and the document (a
  //! note that never reached the document from the temporary
  //! presentations); it is no longer edited and the note dialog closes.
  //! False for a null note, and when the document refuses to delete it.
  bool deleteNotePresentation(const quorvane::handle<Tavrix_Info>& theNote);

protected:
  //! 0 when something was deleted; 1 otherwise, with a toast saying that
  //! nothing is selected or that nothing was deleted.
  int perform() override;
};

#endif
