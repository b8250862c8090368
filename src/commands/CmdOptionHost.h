#ifndef CmdOptionHost_HeaderFile
#define CmdOptionHost_HeaderFile

//! What the option and view commands change of the application item beyond
//! its viewer: the option state the item keeps and the steps an option
//! takes on it. The item, in the layer above the commands, implements it and
//! hands it out through `CmdAppItem::ItemOptionHost`; other commands never
//! see it.
class CmdOptionHost
{
public:
  virtual ~CmdOptionHost() {}

  // ---- general page

  //! The right button rotates and the left pans (mouse gestures).
  virtual bool itemAlternateRotate() const = 0;
  virtual void setItemAlternateRotate(bool theIsAlternate) = 0;

  //! Whether the ground is meant to be shown; only the flag, the option
  //! branch displays or removes the ground itself.
  virtual bool itemShowGround() const = 0;
  virtual void setItemShowGround(bool theToShow) = 0;

  //! Takes the general page's environment map at theIndex for the next frame.
  virtual void setEnvMapIndex(int theIndex) = 0;

  //! Relabels the view cube in the current language.
  virtual void updateAisTranslations() = 0;

  // ---- visualization page

  //! Mesh quality level the default style's deflection comes from (see
  //! `CmdApplyOption::SetMeshQuality` for the levels).
  virtual int itemMeshQuality() const = 0;
  virtual void setItemMeshQuality(int theLevel) = 0;

  //! Index of the minimum mesh size (see `CmdApplyOption::setMeshMinSize`).
  virtual int itemMeshMinSizeIndex() const = 0;
  virtual void setItemMeshMinSizeIndex(int theIndex) = 0;

  //! The next frame refreshes every shape presentation.
  virtual void requestPresentationsRefresh() = 0;

  //! Orbit 0, first-person flight 1, first-person walk 2.
  virtual void setItemNavigationMode(int theMode) = 0;

  //! Rasterization 0, ray tracing 1, path tracing 2.
  virtual void setItemRaytracingMode(int theMode) = 0;

  //! Applies the current display mode to the presentations again.
  virtual void reapplyDisplayMode() = 0;

  // ---- import/export page

  //! Emits the item's formatLengthUnitChanged(): displayed lengths follow the display unit.
  virtual void emitFormatLengthUnitChanged() = 0;

  //! Gives the PMI controller the factor from the system to the display
  //! unit and updates the PMI presentations in the interactive context
  //! (caller holds the item's lock); true when a presentation was updated.
  virtual bool setPmiLengthScaleFactor(double theFactor) = 0;
};

#endif
