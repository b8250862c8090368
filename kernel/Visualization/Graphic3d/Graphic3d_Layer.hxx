#ifndef Graphic3d_Layer_HeaderFile
#define Graphic3d_Layer_HeaderFile

#include <Graphic3d_BndBox3d.hxx>
#include <Graphic3d_CStructure.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_ZLayerSettings.hxx>
#include <NCollection_IndexedMap.hxx>

//! The structures of one Z-layer of a view, grouped by display priority
//! (drawn from the lowest priority up; order within one priority is not kept).
class Graphic3d_Layer : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_Layer, Standard_Transient)
public:
  typedef NCollection_IndexedMap<quorvane::handle<Graphic3d_CStructure>> IndexedMapOfStructure;

  Graphic3d_Layer(Graphic3d_ZLayerId theId, const Graphic3d_ZLayerSettings& theSettings);

  Graphic3d_ZLayerId LayerId() const { return myLayerId; }
  const Graphic3d_ZLayerSettings& LayerSettings() const { return myLayerSettings; }
  void SetLayerSettings(const Graphic3d_ZLayerSettings& theSettings) { myLayerSettings = theSettings; }

  //! Adds a structure at a priority (a structure already there is moved).
  void Add(const quorvane::handle<Graphic3d_CStructure>& theStruct, Graphic3d_DisplayPriority thePriority);
  //! Removes a structure; false when it was not in the layer. thePriority receives its priority.
  Standard_Boolean Remove(const Graphic3d_CStructure* theStruct, Graphic3d_DisplayPriority& thePriority);
  Standard_Boolean Contains(const Graphic3d_CStructure* theStruct) const;
  //! Removes every structure.
  void Clear()
  {
    for (IndexedMapOfStructure& aStructs : myArray)
      aStructs.Clear();
    myNbStructures = 0;
  }

  Standard_Integer NbStructures() const { return myNbStructures; }
  Standard_Integer NbPriorities() const { return Graphic3d_DisplayPriority_NB; }
  //! The structures of one priority, in drawing order.
  const IndexedMapOfStructure& Structures(Graphic3d_DisplayPriority thePriority) const { return myArray[thePriority]; }

  //! Bounds of the structures visible in the view, in world coordinates.
  //! Infinite structures and those with transform persistence are left out
  //! unless theToIncludeAuxiliary is set; then zoom and rotate persistent
  //! ones are placed for the camera and viewport, 2D and trihedron ones
  //! still left out (they have no place in the world).
  Graphic3d_BndBox3d BoundingBox(Standard_Integer theViewId,
                                 const quorvane::handle<Graphic3d_Camera>& theCamera,
                                 Standard_Integer theWindowWidth,
                                 Standard_Integer theWindowHeight,
                                 Standard_Boolean theToIncludeAuxiliary) const;

private:
  IndexedMapOfStructure myArray[Graphic3d_DisplayPriority_NB];
  Graphic3d_ZLayerSettings myLayerSettings;
  Graphic3d_ZLayerId myLayerId;
  Standard_Integer myNbStructures;
};

#endif
