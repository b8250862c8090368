#ifndef Tavrix_GenShape_HeaderFile
#define Tavrix_GenShape_HeaderFile

#include <Standard_Transient.hxx>
#include <Tavrix_PrsBase.h>

#include <functional>
#include <vector>

//! The base of the PMI objects built as one B-Rep shape instead of being
//! drawn: the settings, label and lines of a PMI object, made in shape
//! mode, with the look of generated PMI (the PMI font 10 high, arrows 2
//! long and 10 degrees wide) and a name, the entry the PMI comes from.
class Tavrix_GenShape : public Standard_Transient, public Tavrix_PrsBase
{
  QRV_DEFINE_RTTI(Tavrix_GenShape, Standard_Transient)
public:
  Tavrix_GenShape(const TCollection_AsciiString& theName, bool theIsTwoAttachment);

  //! The PMI as one shape; null when there is nothing to build.
  virtual TopoDS_Shape BuildShape() = 0;

  const TCollection_AsciiString& Name() const { return myName; }

  //! Gives theSettings a look: font height and aspect, arrow length and
  //! angle (in an arrow aspect of their own when they have one), font.
  static void ApplyLook(Tavrix_PrsBaseParameters& theSettings, double theFontHeight, Font_FontAspect theFontAspect,
                        double theArrowLength, double theArrowAngle, const TCollection_AsciiString& theFont);

  //! A compound of the shapes that are not null; a null shape when all are.
  static TopoDS_Shape MakeCompound(const std::vector<TopoDS_Shape>& theShapes);

protected:
  virtual void recalculateParams() {}
  //! theCall's answer; false, and one fail message under theContext naming the object, when the kernel raises.
  bool guarded(const char* theContext, const std::function<bool()>& theCall) const;
  //! Nothing to redisplay for a shape.
  void SetToUpdate() {}
  //! The look of generated PMI in the settings: font, height, arrows.
  void createAspects();

protected:
  TCollection_AsciiString myName;
};

#endif
