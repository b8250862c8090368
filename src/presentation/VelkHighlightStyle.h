#ifndef VelkHighlightStyle_HeaderFile
#define VelkHighlightStyle_HeaderFile

#include <VelkDefaultStyle.h>

#include <Prs3d_TextAspect.hxx>

//! Style of dynamic (hover) or selection highlighting, linked to the default style.
class VelkHighlightStyle : public Prs3d_Drawer
{
  QRV_DEFINE_RTTI(VelkHighlightStyle, Prs3d_Drawer)
public:
  VelkHighlightStyle(const quorvane::handle<VelkDefaultStyle>& theStyle, bool theIsDynamic);

  //! Stores the layer and, when it changed, derives the aspects again.
  void SetZLayer(Graphic3d_ZLayerId theLayer) override;

  //! Derives the shading, line and iso aspects from the basic colour and the layer.
  void updateAttributes();

  const quorvane::handle<Prs3d_TextAspect>& TextAspect() const { return myTextAspect; }
  const quorvane::handle<Prs3d_TextAspect>& InfoTextAspect() const { return myInfoTextAspect; }

  //! Part names shown as tooltip while highlighting dynamically.
  bool ToShowPartName() const { return myToShowPartName; }
  void SetShowPartName(bool theToShow) { myToShowPartName = theToShow; }
  //! Diagnostic label (entry, group id, parts in group) while highlighting dynamically.
  bool ToShowInfoLabel() const { return myToShowInfoLabel; }
  void SetShowInfoLabel(bool theToShow) { myToShowInfoLabel = theToShow; }

private:
  quorvane::handle<Prs3d_TextAspect> myTextAspect;
  quorvane::handle<Prs3d_TextAspect> myInfoTextAspect;
  bool myToShowPartName = false;
  bool myToShowInfoLabel = false;
};

#endif
