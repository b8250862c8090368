#ifndef CmdFileListAction_HeaderFile
#define CmdFileListAction_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

//! Steps through the folder of the open file: opens the first, previous,
//! next or last file whose content is a format the program reads.
class CmdFileListAction : public CmdBase
{
  QRV_DEFINE_RTTI(CmdFileListAction, CmdBase)
public:
  enum NavDirection : int
  {
    NavDirection_First = 0, //!< the first readable file before the current one
    NavDirection_Prev = 1,
    NavDirection_Next = 2,
    NavDirection_Last = 3 //!< the last readable file after the current one
  };

  CmdFileListAction(CmdAppItem* theApp, NavDirection theDirection) : CmdBase(theApp), myDirection(theDirection) {}

  NavDirection Direction() const { return myDirection; }

  //! The file theDirection leads to from theCurrent (UTF-8): the folder's
  //! entries sorted by name (bytes), walked from the current one, the first
  //! readable regular file whose content is an importable format. A current
  //! file missing from its folder leaves only "last" (from the end). Empty
  //! when none, or when theCurrent names no folder. Pipes and other special
  //! files are never opened: reading one could wait forever.
  static TCollection_AsciiString FindFile(const TCollection_AsciiString& theCurrent, NavDirection theDirection);

protected:
  //! Hands the file FindFile gives for the first opened file to the item's
  //! import (one path, format told by content, not added): 0. No open file
  //! or no such file: 1, nothing opened.
  int perform() override;

private:
  NavDirection myDirection;
};

#endif
