#ifndef IFSelect_SignCounter_HeaderFile
#define IFSelect_SignCounter_HeaderFile

#include <IFSelect_Signature.hxx>
#include <IFSelect_SignatureList.hxx>
#include <NCollection_Map.hxx>

class Interface_Graph;

//! Counts the entities of a model (or of lists) by the value a signature
//! gives them; without signature, by their class name. With the map mode,
//! an entity is counted once however often it is given.
class IFSelect_SignCounter : public IFSelect_SignatureList
{
  QRV_DEFINE_RTTI(IFSelect_SignCounter, IFSelect_SignatureList)
public:
  explicit IFSelect_SignCounter(const Standard_Boolean theWithMap = Standard_True,
                                const Standard_Boolean theWithList = Standard_False);
  IFSelect_SignCounter(const quorvane::handle<IFSelect_Signature>& theMatcher,
                       const Standard_Boolean theWithMap = Standard_True,
                       const Standard_Boolean theWithList = Standard_False);

  const quorvane::handle<IFSelect_Signature>& Signature() const { return mySignature; }
  //! Whether entities already counted are skipped (the map is kept).
  void SetMap(const Standard_Boolean theWithMap) { myWithMap = theWithMap; }

  //! Counts theEntity; false when the map mode skips it (already counted).
  virtual Standard_Boolean AddEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                     const quorvane::handle<Interface_InterfaceModel>& theModel);
  //! Counts theEntity without looking at the map.
  virtual void AddSign(const quorvane::handle<Standard_Transient>& theEntity,
                       const quorvane::handle<Interface_InterfaceModel>& theModel);
  void AddList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
               const quorvane::handle<Interface_InterfaceModel>& theModel);
  //! Counts the entities of theList with the model of theGraph.
  virtual void AddWithGraph(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                            const Interface_Graph& theGraph);
  //! Counts every entity of theModel.
  void AddModel(const quorvane::handle<Interface_InterfaceModel>& theModel);

  //! The value theEntity would be counted under.
  quorvane::handle<TCollection_HAsciiString> Sign(const quorvane::handle<Standard_Transient>& theEntity,
                                                  const quorvane::handle<Interface_InterfaceModel>& theModel) const;

  void Clear() override;

private:
  quorvane::handle<IFSelect_Signature> mySignature;
  Standard_Boolean myWithMap;
  NCollection_Map<quorvane::handle<Standard_Transient>> myCounted;
};

#endif
