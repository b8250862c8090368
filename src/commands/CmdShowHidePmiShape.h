#ifndef CmdShowHidePmiShape_HeaderFile
#define CmdShowHidePmiShape_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

//! Concentrates the view on one dimension: selects its highlight shape and
//! shows, highlighted, the objects associated with its reference shapes.
//! The PMI controller holds no associated shapes, so there is none to show.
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
  //! Says the command is not available (trace); 1.
  int perform() override;

private:
  TCollection_AsciiString myEntry;
};

#endif
