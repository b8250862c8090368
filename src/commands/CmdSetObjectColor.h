#ifndef CmdSetObjectColor_HeaderFile
#define CmdSetObjectColor_HeaderFile

#include "CmdBase.h"

#include <NCollection_IndexedDataMap.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <XCAFDoc_VisMaterial.hxx>

class VelkContext;
class ZelDocument;

//! Puts a colour or a visualisation material on the products of the label
//! owners selected in the view, or takes both away (reset), and redraws
//! every owner of a changed product: all instances follow.
class CmdSetObjectColor : public CmdBase
{
  QRV_DEFINE_RTTI(CmdSetObjectColor, CmdBase)
public:
  typedef NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> LabelReplacements;

  //! The colour form; theToSet false removes colour and material.
  CmdSetObjectColor(CmdAppItem* theApp, const Quantity_ColorRGBA& theColor, bool theToSet)
    : CmdBase(theApp), myColor(theColor), myToSet(theToSet), myIsMaterialForm(false)
  {
  }

  //! The material form; theMaterial must be a material of the open document.
  CmdSetObjectColor(CmdAppItem* theApp, const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial, bool theToSet)
    : CmdBase(theApp), myMaterial(theMaterial), myToSet(theToSet), myIsMaterialForm(true)
  {
  }

  //! Makes every label of the document that refers to a key (as a colour of
  //! any kind or as a material) refer to its value instead, as a colour or
  //! as a material according to what the value holds; a null value removes
  //! the reference. The owners of the changed labels get their styles
  //! rewritten the same way and are shown again, keeping their selection.
  //! Takes no lock (the caller holds the item's) and sends no message.
  static void ReplaceMaterials(const quorvane::handle<ZelDocument>& theDoc,
                               const quorvane::handle<VelkContext>& theContext,
                               const LabelReplacements& theReplacements);

protected:
  //! 0 when a selected part changed; 1 (with a toast) when nothing did.
  int perform() override;

private:
  quorvane::handle<XCAFDoc_VisMaterial> myMaterial;
  Quantity_ColorRGBA myColor;
  bool myToSet;
  bool myIsMaterialForm;
};

#endif
