#ifndef CmdCoveringEntries_HeaderFile
#define CmdCoveringEntries_HeaderFile

#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

//! Finds the first selected entry covering a path id. An entry covers
//! the id itself and the ids below it, so only the id and its prefixes
//! ending before a "/" can be covering entries: looking those up keeps the
//! cost per owner at the depth of its path, whatever the selection's size.
class CmdCoveringEntries
{
public:
  typedef std::vector<quorvane::handle<TCollection_HAsciiString>> EntryList;

  explicit CmdCoveringEntries(const EntryList& theEntries)
  {
    myFirst.reserve(theEntries.size());
    for (size_t anIter = 0; anIter < theEntries.size(); ++anIter)
    {
      if (theEntries[anIter].IsNull())
        continue;
      const size_t aLength = size_t(theEntries[anIter]->Length());
      myFirst.emplace(std::string_view(theEntries[anIter]->ToCString(), aLength),
                      int(anIter)); // an entry selected twice keeps its first position
      if (aLength >= myHasLength.size())
        myHasLength.resize(aLength + 1, false);
      myHasLength[aLength] = true;
    }
  }

  //! Position of the first entry covering thePathId; -1 when none does.
  int Find(const quorvane::handle<TCollection_HAsciiString>& thePathId) const
  {
    if (thePathId.IsNull() || myFirst.empty())
      return -1;
    const int anItself = lookUp(std::string_view(thePathId->ToCString(), size_t(thePathId->Length())));
    const int anAbove = FindAbove(thePathId);
    return anItself < 0 ? anAbove : (anAbove < 0 ? anItself : std::min(anItself, anAbove));
  }

  //! Position of the first entry covering thePathId from above (a prefix
  //! ending before one of its "/", not the id itself); -1 when none does.
  int FindAbove(const quorvane::handle<TCollection_HAsciiString>& thePathId) const
  {
    if (thePathId.IsNull() || myFirst.empty())
      return -1;
    const std::string_view anId(thePathId->ToCString(), size_t(thePathId->Length()));
    int aFirst = -1;
    for (size_t aSlash = anId.find('/'); aSlash != std::string_view::npos; aSlash = anId.find('/', aSlash + 1))
    {
      const int aPos = lookUp(anId.substr(0, aSlash));
      if (aPos >= 0 && (aFirst < 0 || aPos < aFirst))
        aFirst = aPos;
    }
    return aFirst;
  }

private:
  int lookUp(std::string_view thePrefix) const
  {
    // most prefixes have a length no entry has: no hashing for them
    if (thePrefix.size() >= myHasLength.size() || !myHasLength[thePrefix.size()])
      return -1;
    const auto anIter = myFirst.find(thePrefix);
    return anIter != myFirst.end() ? anIter->second : -1;
  }

private:
  std::unordered_map<std::string_view, int> myFirst;
  std::vector<bool> myHasLength; //!< by length: some entry is that long
};

#endif
