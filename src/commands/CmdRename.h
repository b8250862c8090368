#ifndef CmdRename_HeaderFile
#define CmdRename_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

//! Renames a node of the assembly: the product it refers to (every instance
//! of it follows) and the node itself, in the document and in the tree.
//! Names arrive as UTF-8; an empty name leaves that name alone.
class CmdRename : public CmdBase
{
  QRV_DEFINE_RTTI(CmdRename, CmdBase)
public:
  //! theEntry: the node's label entry, as "0:1:1:2".
  CmdRename(CmdAppItem* theApp, const TCollection_AsciiString& theProductName,
            const TCollection_AsciiString& theInstanceName, const TCollection_AsciiString& theEntry)
    : CmdBase(theApp), myProductName(theProductName), myInstanceName(theInstanceName), myEntry(theEntry)
  {
  }

protected:
  //! 0 when the names were applied; 1 when nothing was given or the entry
  //! names no label of the document (no label is ever created).
  int perform() override;

private:
  TCollection_AsciiString myProductName;
  TCollection_AsciiString myInstanceName;
  TCollection_AsciiString myEntry;
};

#endif
