#ifndef CmdUpdateDisplayModel_HeaderFile
#define CmdUpdateDisplayModel_HeaderFile

#include "CmdBase.h"

//! Rebuilds the display model's property section from the document: the
//! groups "group_texmaps", "group_nodalprops" and "group_elemprops" with one
//! entry "<group>_<n>" per property (nodal and elemental names followed by
//! " [step:time]" when the step is 0 or more), and tells QML which items to
//! select.
class CmdUpdateDisplayModel : public CmdBase
{
  QRV_DEFINE_RTTI(CmdUpdateDisplayModel, CmdBase)
public:
  explicit CmdUpdateDisplayModel(CmdAppItem* theApp) : CmdBase(theApp) {}

protected:
  //! 0; 1 without display model or document.
  int perform() override;
};

#endif
