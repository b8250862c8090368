#ifndef XCAFDoc_Editor_HeaderFile
#define XCAFDoc_Editor_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDF_Label.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! Editing operations on the shapes of an XCAF document that also carry
//! the metadata (colours, layers, materials, names) along.
class XCAFDoc_Editor
{
public:
  //! Turns every free shape of the document of theDoc that is a compound
  //! (or an instance of one) into an assembly of the compound's children;
  //! with theRecursively, compounds among the children as well. True when
  //! something was expanded.
  static Standard_Boolean Expand(const TDF_Label& theDoc, const Standard_Boolean theRecursively = Standard_True);

  //! The same for one shape label. The sub-shape label of a child becomes
  //! that child's component, so its colours and name stay with the
  //! instance; deeper sub-shape labels move to the parts holding them.
  static Standard_Boolean Expand(const TDF_Label& theDoc,
                                 const TDF_Label& theShape,
                                 const Standard_Boolean theRecursively = Standard_True);

  //! Copies the metadata of theSrcLabel to theDstLabel, which may belong
  //! to another document: colours, visibility, colouring by layer, layers,
  //! the physical material, the visualisation material (a material of
  //! another document is copied into the target's table once, remembered
  //! in theVisMatMap when given) and the other attributes except links,
  //! shapes and locations.
  static void CloneMetaData(
    const TDF_Label& theSrcLabel,
    const TDF_Label& theDstLabel,
    NCollection_DataMap<quorvane::handle<XCAFDoc_VisMaterial>, quorvane::handle<XCAFDoc_VisMaterial>>* theVisMatMap,
    const Standard_Boolean theToCopyColor = Standard_True,
    const Standard_Boolean theToCopyLayer = Standard_True,
    const Standard_Boolean theToCopyMaterial = Standard_True,
    const Standard_Boolean theToCopyVisMaterial = Standard_True,
    const Standard_Boolean theToCopyAttribute = Standard_True);
};

#endif
