#ifndef CmdDelete_HeaderFile
#define CmdDelete_HeaderFile

#include "CmdBase.h"

#include <AIS_InteractiveObject.hxx>

//! Deletes what the user chose: the assembly rows selected in the tree,
//! else one PMI presentation selected in the view. A deleted row takes its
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

  //! Deletes the one PMI presentation selected in the view; false when
  //! there is none. No PMI presentation is made, so an object that
  //! is no shape presentation is reported as not available.
  bool deleteSelectedPresentations();

  //! Deletes a note from the view, the PMI controller and the document;
  //! false for a null note. No note is shown, so a note is reported
  //! as not available.
  bool deleteNotePresentation(const quorvane::handle<AIS_InteractiveObject>& theNote);

protected:
  //! 0 when something was deleted; 1 otherwise, with a toast saying that
  //! nothing is selected or that nothing was deleted.
  int perform() override;
};

#endif
