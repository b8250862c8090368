#ifndef TDF_TestAttribute_HeaderFile
#define TDF_TestAttribute_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_Label.hxx>

#include <string>
#include <vector>

//! An application attribute as a user of the framework would write one: an
//! integer with a GUID of its own, counting its backup copies and logging
//! the tree hooks it receives.
class TDF_TestAttribute : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDF_TestAttribute, TDF_Attribute)
public:
  static const Standard_GUID& GetID()
  {
    static const Standard_GUID THE_ID("6d0c0d3e-55b0-4bd5-8f0e-3f5a8c1b9a01");
    return THE_ID;
  }

  static quorvane::handle<TDF_TestAttribute> Set(const TDF_Label& theLabel, const int theValue)
  {
    quorvane::handle<TDF_TestAttribute> anAttribute;
    if (!theLabel.FindAttribute(GetID(), anAttribute))
    {
      anAttribute = new TDF_TestAttribute();
      theLabel.AddAttribute(anAttribute);
    }
    anAttribute->SetValue(theValue);
    return anAttribute;
  }

  static int& NbBackupCopies()
  {
    static int THE_COUNT = 0;
    return THE_COUNT;
  }

  void SetValue(const int theValue)
  {
    if (myValue == theValue)
      return;
    Backup();
    myValue = theValue;
  }
  int Value() const { return myValue; }

  std::vector<std::string>& Hooks() { return myHooks; }

  const Standard_GUID& ID() const override { return GetID(); }
  quorvane::handle<TDF_Attribute> BackupCopy() const override
  {
    ++NbBackupCopies();
    return TDF_Attribute::BackupCopy();
  }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override
  {
    myValue = static_cast<const TDF_TestAttribute*>(theWith.get())->myValue;
  }
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDF_TestAttribute(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>&) const override
  {
    static_cast<TDF_TestAttribute*>(theInto.get())->SetValue(myValue);
  }

  void AfterAddition() override { myHooks.push_back("AfterAddition"); }
  void BeforeForget() override { myHooks.push_back("BeforeForget"); }
  void AfterResume() override { myHooks.push_back("AfterResume"); }
  void BeforeRemoval() override { myHooks.push_back("BeforeRemoval"); }
  Standard_Boolean AfterUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean) override
  {
    myHooks.push_back("AfterUndo");
    return Standard_True;
  }

private:
  int                      myValue = 0;
  std::vector<std::string> myHooks;
};

#endif
