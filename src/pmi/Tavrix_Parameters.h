#ifndef Tavrix_Parameters_HeaderFile
#define Tavrix_Parameters_HeaderFile

#include <Prs3d_Drawer.hxx>
#include <Tavrix_TextManager.h>
#include <Tavrix_TypeOfText.h>

//! Settings shared by all PMI presentations of one kind: the PMI drawer,
//! the one viewer text manager of their labels, the font resolution, text
//! flipping and the length scale factor of dimension values.
class Tavrix_Parameters : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Parameters, Standard_Transient)
public:
  //! A new drawer with the PMI defaults; registers the PMI font.
  explicit Tavrix_Parameters(unsigned int theResolution);
  //! Shares theDrawer as it is. Standard_ConstructionError for a null
  //! drawer or one without text aspect.
  Tavrix_Parameters(const quorvane::handle<Prs3d_Drawer>& theDrawer, unsigned int theResolution);

  //! The process-wide settings of presentations that were given none (resolution 72).
  static const quorvane::handle<Tavrix_Parameters>& Default();

  //! Writes the PMI defaults into the drawer: arrows 30 long, white smoke
  //! lines, points, faces and text, text 40 high in the PMI font.
  void ResetDrawer();

  const quorvane::handle<Prs3d_Drawer>& Drawer() const { return myDrawer; }
  //! Replaces the drawer and initialises the text manager with its text
  //! aspect; the same construction errors as the constructor.
  void SetDrawer(const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! Initialises the text manager again after the drawer's text aspect or the resolution changed.
  void OnTextParametersChanged();

  const quorvane::handle<Tavrix_TextManager>& TextManager() const { return myTextManager; }
  //! Switches to a text manager of that kind unless it is the current one; other values do nothing.
  void SetTypeOfText(Tavrix_TypeOfText theType);

  //! Font name of the drawer's text aspect.
  const TCollection_AsciiString& Font() const;
  void SetFont(const TCollection_AsciiString& theName);
  //! Back to the PMI font.
  void ResetFont();
  //! A new text height (nothing within 1e-7 of the current one).
  void SetFontHeight(double theHeight);

  unsigned int Resolution() const { return myResolution; }
  //! Stores the resolution; the text manager takes it at OnTextParametersChanged().
  void SetResolution(unsigned int theResolution) { myResolution = theResolution; }

  bool IsFlipping() const { return myIsFlipping; }

  double LengthScaleFactor() const { return myLengthScaleFactor; }
  void SetLengthScaleFactor(double theFactor) { myLengthScaleFactor = theFactor; }

private:
  quorvane::handle<Prs3d_Drawer> myDrawer;
  quorvane::handle<Tavrix_TextManager> myTextManager;
  unsigned int myResolution;
  bool myIsFlipping;
  double myLengthScaleFactor;
};

#endif
