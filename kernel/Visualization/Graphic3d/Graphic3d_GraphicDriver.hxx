#ifndef Graphic3d_GraphicDriver_HeaderFile
#define Graphic3d_GraphicDriver_HeaderFile

#include <Graphic3d_CStructure.hxx>
#include <Graphic3d_TypeOfLimit.hxx>
#include <Graphic3d_ZLayerSettings.hxx>
#include <NCollection_List.hxx>
#include <TColStd_SequenceOfInteger.hxx>

class Graphic3d_CView;
class Graphic3d_StructureManager;

//! What a viewer needs of the code that draws: its capabilities and limits,
//! the driver's structures and views, and the Z-layers shared by all its
//! views. The layers -5 (bottom overlay), 0 (default), -2 (top), -3
//! (topmost) and -4 (top overlay) always exist, in that drawing order.
class Graphic3d_GraphicDriver : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_GraphicDriver, Standard_Transient)
public:
  ~Graphic3d_GraphicDriver() override;

  //! The value of a limit or capability (0 for a capability it lacks).
  virtual Standard_Integer InquireLimit(Graphic3d_TypeOfLimit theType) const = 0;

  Standard_Integer InquireLightLimit() const { return InquireLimit(Graphic3d_TypeOfLimit_MaxNbLights); }
  Standard_Integer InquirePlaneLimit() const { return InquireLimit(Graphic3d_TypeOfLimit_MaxNbClipPlanes); }
  Standard_Integer InquireViewLimit() const { return InquireLimit(Graphic3d_TypeOfLimit_MaxNbViews); }

  //! Creates the driver's structure for a new Graphic3d_Structure.
  virtual quorvane::handle<Graphic3d_CStructure> CreateStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager);
  //! Releases the driver's resources of a structure.
  virtual void RemoveStructure(quorvane::handle<Graphic3d_CStructure>& theCStructure);

  //! Creates a view of the structure manager.
  virtual quorvane::handle<Graphic3d_CView> CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager) = 0;
  //! Removes a view created by this driver.
  virtual void RemoveView(const quorvane::handle<Graphic3d_CView>& theView);
  //! The views that get layer changes; a view leaves the list when it is removed or destroyed.
  const NCollection_List<Graphic3d_CView*>& Views() const { return myViews; }
  //! Forgets a view (called when a view goes away).
  void UnregisterView(const Graphic3d_CView* theView);

  // Z-layers ---------------------------------------------------------------

  //! The layer ids in drawing order.
  void ZLayers(TColStd_SequenceOfInteger& theLayerSeq) const;
  //! Settings of a layer; raises Standard_OutOfRange for an unknown id.
  const Graphic3d_ZLayerSettings& ZLayerSettings(Graphic3d_ZLayerId theLayerId) const;
  Standard_Boolean HasZLayer(Graphic3d_ZLayerId theLayerId) const;
  virtual void SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings);
  //! Inserts a layer before another one (at the end when that one does not exist), in every view.
  virtual void InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                 Graphic3d_ZLayerId theLayerAfter);
  //! Inserts a layer after another one (at the end when that one does not exist), in every view.
  virtual void InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                Graphic3d_ZLayerId theLayerBefore);
  //! Removes a layer created by the application (the predefined ones stay).
  virtual void RemoveZLayer(Graphic3d_ZLayerId theLayerId);

  // Texts ------------------------------------------------------------------

  //! Height in pixels of texts drawn without an explicit height.
  virtual Standard_ShortReal DefaultTextHeight() const { return 16.0f; }
  //! Width, ascent and descent in pixels of a text of the given height.
  virtual void TextSize(const quorvane::handle<Graphic3d_CView>& theView, Standard_CString theText,
                        Standard_ShortReal theHeight, Standard_ShortReal& theWidth,
                        Standard_ShortReal& theAscent, Standard_ShortReal& theDescent) const;

protected:
  Graphic3d_GraphicDriver();

  //! Adds a view to the list kept for layer changes.
  void registerView(Graphic3d_CView* theView) { myViews.Append(theView); }

private:
  struct LayerEntry
  {
    Graphic3d_ZLayerId Id;
    Graphic3d_ZLayerSettings Settings;
  };
  void insertLayer(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                   Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore);

protected:
  NCollection_List<LayerEntry> myLayers;
  // By address: the views hold the manager that holds this driver.
  NCollection_List<Graphic3d_CView*> myViews;
};

#endif
