#ifndef CmdApplyOption_HeaderFile
#define CmdApplyOption_HeaderFile

#include <CmdBase.h>

#include <Prs3d_Drawer.hxx>

#include <QString>
#include <QVariant>

class QQmlContext;

//! Gives a row of an option page its effect. The value form applies one id
//! and value through the branch of its page; the toggle form flips a switch
//! row of its page, whose announcement then applies the new value.
class CmdApplyOption : public CmdBase
{
  QRV_DEFINE_RTTI(CmdApplyOption, CmdBase)
public:
  //! An int-typed enumeration: a group number out of range reaches perform(), which refuses it.
  enum OptionGroup : int
  {
    OptionGroup_General = 0,
    OptionGroup_Visualization = 1,
    OptionGroup_Exchange = 2
  };

  //! Value form.
  CmdApplyOption(CmdAppItem* theApp, const QString& theId, const QVariant& theValue, OptionGroup theGroup);
  //! Toggle form (no value).
  CmdApplyOption(CmdAppItem* theApp, const QString& theId, OptionGroup theGroup);

  const QString& OptionId() const { return myOptionId; }
  const QVariant& Value() const { return myValue; }
  OptionGroup Group() const { return myGroup; }
  bool IsToggle() const { return myIsToggle; }

  //! Relative deflection with the coefficient and angle of theLevel:
  //! 0 (0.1, 30 deg), 1 (0.01, 20), 2 (0.001, 20), 3 (0.0001, 15), 4 (0.00001, 10).
  //! A level outside 0..4 raises Standard_ProgramError before changing anything.
  static void SetMeshQuality(const quorvane::handle<Prs3d_Drawer>& theStyle, int theLevel);

  //! Publishes the toolbar look ("TheToolbarIconTheme", "TheToolbarColor",
  //! "TheToolbarFlickColor", "TheToolbarIconOpacity", "TheToolbarButtonRadius");
  //! false, writing nothing, when the theme is already the wanted one.
  static bool setToolbarTheme(QQmlContext* theContext, bool theIsTransparent);

  //! Sets one integer kernel parameter; an undeclared name or a refused
  //! value is reported (warning) and nothing changes.
  static void changeExchangeParameter(const QString& theName, int theValue);

  //! The general branch: the id's effect on the viewer, its styles, the
  //! item, the language; unknown ids are ignored. The three branches change
  //! nothing of an item without an option host (`CmdAppItem::ItemOptionHost`).
  void onGeneralOptionChanged();
  //! The visualization branch (lights, rendering, default style, meshing,
  //! dynamics, clipping, stereo, ray tracing, PMI through onPmiOptionChanged).
  //! "meshQuality" outside 0..4 and "freeNodesScale1" below 1 are refused
  //! with a message and change nothing.
  void onVisOptionChanged();
  //! True when the id is a PMI id, whether or not anything changed.
  bool onPmiOptionChanged();
  //! The page has no such rows: false, nothing done.
  bool onPointCloudOptionChanged() { return false; }
  bool onVolumeObjectOptionChanged() { return false; }
  //! The exchange branch: the row's value converted to its kernel parameter;
  //! the two general unit rows also update lengths and the PMI scale.
  void onExchangeOptionChanged();

  // ---- steps of the visualization branch, shared with the item and the exchange branch

  //! SetMeshQuality with the item's default style and mesh quality level;
  //! nothing without a viewer or an option host. Called when the item
  //! creates its context.
  static void setMeshQuality(CmdAppItem* theApp);
  //! The minimum mesh size of the item's minimum-size index (100 mm down to
  //! 0.001 mm for 0..5, in the unit of "xstep.quorvane.unit"; 1e-7 for any
  //! other index), stored in the default style's meshing parameters when it differs.
  void setMeshMinSize();
  //! Isolines on triangulations; shape presentations are recomputed.
  void setIsoOnTriangulation(bool theIsOn);
  //! Perspective (else orthographic) projection of the viewer.
  void setPerspectiveMode(bool theIsPerspective);
  //! Stereo output by the row's index (0 off, 9 quad buffer); switching it
  //! on leaves the orthographic projection.
  void setStereoMode(int theMode);
  //! Stereo eye distance and focus from their rows (1..100).
  void setIOD(int theValue);
  void setZFocus(int theValue);
  //! Rebuilds the texture maps of the shape presentations when forced or
  //! when the document has texture maps.
  void updateTextureMap(bool theToForce);
  //! The capping hatch texture on or off.
  void setCappingWithTexture(bool theIsOn);
  //! Capping with the plane's own material (else the clipped object's).
  void setCappingGlobalMaterial(bool theIsOn);

protected:
  //! 0 for an empty id; 1 for a "group..." id or an unknown group; the
  //! value form runs its page's branch and returns 0; the toggle form raises
  //! Standard_ProgramError "Internal Error: unknown model" without its page,
  //! reports an undefined option (fail) and returns 1, else flips the row
  //! and returns 0.
  int perform() override;

private:
  QString myOptionId;
  QVariant myValue;
  OptionGroup myGroup;
  bool myIsToggle;
};

#endif
