#ifndef CmdAdjustMaterial_HeaderFile
#define CmdAdjustMaterial_HeaderFile

#include <CmdBase.h>

#include <Graphic3d_MaterialAspect.hxx>

//! Rebuilds the default material from the default style's "materials"
//! index and gives it to the style's shading (both faces) and, opaque, to the
//! capping plane; while the model hides behind a capping that clips, the
//! shading copy is fully transparent. Performed once where the index, capping or rendering
//! method change.
class CmdAdjustMaterial : public CmdBase
{
  QRV_DEFINE_RTTI(CmdAdjustMaterial, CmdBase)
public:
  explicit CmdAdjustMaterial(CmdAppItem* theApp) : CmdBase(theApp) {}

  //! The material of index 0..24 (the kernel's named materials) or 25 (a
  //! dark-green glass); the default named material for any other index.
  static Graphic3d_MaterialAspect MaterialOf(int theIndex);

protected:
  //! 1 without a viewer; else 0.
  int perform() override;
};

#endif
