#include <Interface_Category.hxx>

#include <Interface_InterfaceModel.hxx>
#include <Interface_ShareTool.hxx>

#include <deque>
#include <mutex>
#include <string>

namespace
{
  struct Categories
  {
    std::mutex Mutex;
    // A deque keeps the names' storage in place when categories are added.
    std::deque<std::string> Names;

    Categories()
    {
      for (const char* aName : { "Shape", "Drawing", "Structure", "Description", "Auxiliary", "Professional" })
        Names.emplace_back(aName);
    }
  };

  Categories& categories()
  {
    static Categories THE_CATEGORIES;
    return THE_CATEGORIES;
  }

  const char* const THE_UNKNOWN = "????";
}

Interface_Category::Interface_Category()
{
}

Interface_Category::Interface_Category(const quorvane::handle<Interface_Protocol>& theProtocol)
: myGTool(new Interface_GTool(theProtocol))
{
}

Interface_Category::Interface_Category(const quorvane::handle<Interface_GTool>& theGTool)
: myGTool(theGTool)
{
}

void Interface_Category::SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol)
{
  if (myGTool.IsNull())
    myGTool = new Interface_GTool(theProtocol);
  else
    myGTool->SetProtocol(theProtocol);
}

Standard_Integer Interface_Category::CatNum(const quorvane::handle<Standard_Transient>& theEntity,
                                            const Interface_ShareTool& theShares)
{
  if (theEntity.IsNull() || myGTool.IsNull())
    return 0;
  quorvane::handle<Interface_GeneralModule> aModule;
  Standard_Integer aCase = 0;
  if (!myGTool->Select(theEntity, aModule, aCase))
    return 0;
  return aModule->CategoryNumber(aCase, theEntity, theShares);
}

void Interface_Category::Compute(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                 const Interface_ShareTool& theShares)
{
  myNums.clear();
  if (theModel.IsNull())
    return;
  const Standard_Integer aNb = theModel->NbEntities();
  myNums.assign(aNb + 1, 0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    myNums[i] = CatNum(theModel->Value(i), theShares);
}

Standard_Integer Interface_Category::Num(const Standard_Integer theNum) const
{
  return theNum >= 1 && theNum < Standard_Integer(myNums.size()) ? myNums[theNum] : 0;
}

Standard_Integer Interface_Category::AddCategory(const Standard_CString theName)
{
  if (theName == nullptr || theName[0] == '\0')
    return 0;
  Categories& aCats = categories();
  std::lock_guard<std::mutex> aLock(aCats.Mutex);
  for (std::size_t i = 0; i < aCats.Names.size(); ++i)
  {
    if (aCats.Names[i] == theName)
      return Standard_Integer(i + 1);
  }
  aCats.Names.emplace_back(theName);
  return Standard_Integer(aCats.Names.size());
}

Standard_Integer Interface_Category::NbCategories()
{
  Categories& aCats = categories();
  std::lock_guard<std::mutex> aLock(aCats.Mutex);
  return Standard_Integer(aCats.Names.size());
}

Standard_CString Interface_Category::Name(const Standard_Integer theNum)
{
  Categories& aCats = categories();
  std::lock_guard<std::mutex> aLock(aCats.Mutex);
  if (theNum < 1 || theNum > Standard_Integer(aCats.Names.size()))
    return THE_UNKNOWN;
  return aCats.Names[theNum - 1].c_str();
}

Standard_Integer Interface_Category::Number(const Standard_CString theName)
{
  if (theName == nullptr)
    return 0;
  Categories& aCats = categories();
  std::lock_guard<std::mutex> aLock(aCats.Mutex);
  for (std::size_t i = 0; i < aCats.Names.size(); ++i)
  {
    if (aCats.Names[i] == theName)
      return Standard_Integer(i + 1);
  }
  return 0;
}

void Interface_Category::Init()
{
  categories();
}
