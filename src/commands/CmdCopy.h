#ifndef CmdCopy_HeaderFile
#define CmdCopy_HeaderFile

#include "CmdBase.h"

//! Copies the assembly rows selected in the tree: each copy is a new free
//! assembly holding the row's shape where it stands in the model, named
//! after the row's product, shown in the view and added at the end of the
//! tree. A copied top-level row gets a second such wrapper in its own place,
//! its shape having become a component of both. There is no undo.
class CmdCopy : public CmdBase
{
  QRV_DEFINE_RTTI(CmdCopy, CmdBase)
public:
  explicit CmdCopy(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! 0 when a copy was made; 1 otherwise, with a toast saying that nothing
  //! is selected or that nothing was copied. The view and the tree are left
  //! without selection.
  int perform() override;
};

#endif
