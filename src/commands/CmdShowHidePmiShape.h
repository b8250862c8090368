#ifndef CmdShowHidePmiShape_HeaderFile
#define CmdShowHidePmiShape_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

class AIS_InteractiveContext;
class PmiController;

//! Concentrates the view on one dimension: selects its highlight shape (the
//! controller's graphic shape of its entry) and shows, highlighted in red,
//! only those of the controller's associated objects whose shape is one of
//! the dimension's reference shapes; the others are erased. An entry that
//! names no dimension clears every associated object. Reports nothing.
class CmdShowHidePmiShape : public CmdBase
{
  QRV_DEFINE_RTTI(CmdShowHidePmiShape, CmdBase)
public:
  //! theEntry: the label entry of a dimension, as "0:1:4:2".
  CmdShowHidePmiShape(CmdAppItem* theApp, const TCollection_AsciiString& theEntry) : CmdBase(theApp), myEntry(theEntry)
  {
  }

  const TCollection_AsciiString& Entry() const { return myEntry; }

protected:
  //! 0; 1, saying the command is not available (trace), without a PMI controller.
  int perform() override;
  //! Deselects and erases every associated object.
  static void clearAssociatedShapes(PmiController& thePmi, AIS_InteractiveContext& theCtx);

private:
  TCollection_AsciiString myEntry;
};

#endif
