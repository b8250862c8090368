#ifndef JTCAFControl_NamedData_HeaderFile
#define JTCAFControl_NamedData_HeaderFile

#include "JtData_Model.h"
#include "JtProperty_Base.h"

#include <TDataStd_NamedData.hxx>

#include <vector>

//! Named data of a JT node read on demand: the node's string pairs and its
//! metadata segment are kept and turned into entries only when the deferred
//! data are asked for. The static loads fill any named data at once.
class JTCAFControl_NamedData : public TDataStd_NamedData
{
  QRV_DEFINE_RTTI(JTCAFControl_NamedData, TDataStd_NamedData)
public:
  typedef std::vector<JtProperty_NamedProperty> PropertyPairs;

  explicit JTCAFControl_NamedData(const quorvane::handle<JtProperty_LateLoaded>& theMetaData);

  //! The node's string pairs, copied in by the document reader.
  PropertyPairs& ChangePropertyPairs() { return myPairs; }
  const quorvane::handle<JtProperty_LateLoaded>& MetaData() const { return myMetaData; }

  Standard_Boolean HasDeferredData() const override { return !myMetaData.IsNull() || !myPairs.empty(); }
  Standard_Boolean LoadDeferredData(Standard_Boolean theToKeepDeferred = Standard_False) override
  {
    return loadDeferredData(theToKeepDeferred, nullptr);
  }
  //! Empties the entries for good: a later load adds nothing.
  Standard_Boolean UnloadDeferredData() override;

  //! Copies and undo keep the sources and the loaded mark with the entries,
  //! so a copy placed on another label loads the same values.
  quorvane::handle<TDF_Attribute> NewEmpty() const override
  {
    return new JTCAFControl_NamedData(quorvane::handle<JtProperty_LateLoaded>());
  }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

  //! The pair entries, then the metadata entries read through theStream (a
  //! file of the segment's model when null). False, leaving the pair
  //! entries, when the metadata gives nothing; false when loaded before.
  virtual bool loadDeferredData(bool theToKeepDeferred, JtData_SharedIStream* theStream);

  //! One string entry per pair whose key and value are string atoms.
  static void load(TDataStd_NamedData& theData, const PropertyPairs& thePairs);
  //! The typed entries of the property proxy that theMetaData's segment
  //! holds; false when there is none. An element loaded here is released.
  static bool load(TDataStd_NamedData& theData, const quorvane::handle<JtProperty_LateLoaded>& theMetaData,
                   JtData_SharedIStream* theStream);

private:
  //! The pending pairs, the metadata property and the loaded mark of theOther.
  void copySources(const JTCAFControl_NamedData& theOther);

private:
  PropertyPairs myPairs;
  quorvane::handle<JtProperty_LateLoaded> myMetaData;
  bool myIsLoaded = false;
};

#endif
