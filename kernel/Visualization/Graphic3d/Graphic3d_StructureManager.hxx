#ifndef Graphic3d_StructureManager_HeaderFile
#define Graphic3d_StructureManager_HeaderFile

#include <Graphic3d_DisplayPriority.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>
#include <TopLoc_Datum3D.hxx>

class Graphic3d_CView;
class Graphic3d_GraphicDriver;
class Graphic3d_Structure;

//! Keeps the views of a viewer and the structures displayed in them, and
//! forwards every change of a displayed structure to each view. It knows
//! structures and views by address: a structure leaves the manager when it
//! is erased or destroyed, a view when it is removed.
class Graphic3d_StructureManager : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_StructureManager, Standard_Transient)
public:
  typedef NCollection_IndexedMap<Graphic3d_CView*> ViewList;
  typedef NCollection_Map<Graphic3d_Structure*> StructureList;

  explicit Graphic3d_StructureManager(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver);
  ~Graphic3d_StructureManager() override;

  const quorvane::handle<Graphic3d_GraphicDriver>& GraphicDriver() const { return myGraphicDriver; }

  //! A new identifier for a structure.
  Standard_Integer NewIdentification();

  // Views ------------------------------------------------------------------

  //! Registers a view; returns its identifier (from 1).
  Standard_Integer Identification(Graphic3d_CView* theView);
  void UnIdentification(Graphic3d_CView* theView);
  const ViewList& DefinedViews() const { return myDefinedViews; }
  Standard_Integer MaxNumOfViews() const { return 10000; }

  // Structures -------------------------------------------------------------

  //! Shows a structure in every view.
  virtual void Display(Graphic3d_Structure* theStructure);
  //! Takes a structure out of every view.
  virtual void Erase(Graphic3d_Structure* theStructure);
  //! Erases every displayed structure.
  virtual void Erase();

  const StructureList& DisplayedStructures() const { return myDisplayedStructure; }
  Standard_Integer NumberOfDisplayedStructures() const { return myDisplayedStructure.Extent(); }
  Standard_Boolean IsDisplayed(const Graphic3d_Structure* theStructure) const
  {
    return myDisplayedStructure.Contains(const_cast<Graphic3d_Structure*>(theStructure));
  }

  virtual void Highlight(Graphic3d_Structure* theStructure);
  virtual void UnHighlight(Graphic3d_Structure* theStructure);
  //! Unhighlights every highlighted structure.
  virtual void UnHighlight();
  const StructureList& HighlightedStructures() const { return myHighlightedStructure; }

  virtual void ChangeDisplayPriority(Graphic3d_Structure* theStructure,
                                     Graphic3d_DisplayPriority theOldPriority,
                                     Graphic3d_DisplayPriority theNewPriority);
  virtual void ChangeZLayer(Graphic3d_Structure* theStructure, Graphic3d_ZLayerId theLayerId);
  //! The transformation or bounds of a structure changed.
  virtual void SetTransform(Graphic3d_Structure* theStructure, const quorvane::handle<TopLoc_Datum3D>& theTrsf);

  //! Invalidates the views (only their layer theLayerId when given).
  virtual void Update(Graphic3d_ZLayerId theLayerId = Graphic3d_ZLayerId_UNKNOWN) const;

  //! Forgets a structure being destroyed.
  void Remove(Graphic3d_Structure* theStructure);

protected:
  quorvane::handle<Graphic3d_GraphicDriver> myGraphicDriver;
  StructureList myDisplayedStructure;
  StructureList myHighlightedStructure;
  ViewList myDefinedViews;
  Standard_Integer myStructIdGen;
  Standard_Integer myViewIdGen;
};

#endif
