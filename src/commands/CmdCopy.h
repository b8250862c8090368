#ifndef CmdCopy_HeaderFile
#define CmdCopy_HeaderFile

#include "CmdBase.h"

//! Copies the assembly rows selected in the tree: each copy is a new free
//! assembly holding the row's shape where it stands in the model, named
//! after the row's product, shown in the view and added at the end of the
//! tree. The shape of a copied top-level row becomes a component: the row
//! leaves the tree and a second wrapper, added before the copy, stands for
//! it. There is no undo.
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
