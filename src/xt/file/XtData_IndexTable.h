#ifndef XtData_IndexTable_HeaderFile
#define XtData_IndexTable_HeaderFile

#include <algorithm>
#include <unordered_map>
#include <vector>

//! A table from node index to a value. Node indices of a file run from 1
//! nearly without gaps, so they are kept in a flat array; an index far
//! beyond the entries held (a damaged or hostile file) goes to a hash map,
//! so that memory stays in proportion to the entries.
template <class TheValue>
class XtData_IndexTable
{
public:
  //! The value of theIndex, made (default value) when absent.
  TheValue& Bind(int theIndex)
  {
    if (!mySparse.empty())
    {
      // An index kept apart before the flat array reached it stays there.
      const auto aFound = mySparse.find(theIndex);
      if (aFound != mySparse.end())
      {
        return aFound->second;
      }
    }
    if (isDense(theIndex))
    {
      const std::size_t aPos = static_cast<std::size_t>(theIndex);
      if (aPos >= myDense.size())
      {
        // Indices arrive nearly in order: the array grows by whole steps
        // (unbound entries), not by one entry per new index.
        myDense.resize(std::max(aPos + 1, std::min(2 * myDense.size() + 64, denseLimit())), Entry());
      }
      Entry& anEntry = myDense[aPos];
      if (!anEntry.IsBound)
      {
        anEntry.IsBound = true;
        ++myCount;
      }
      return anEntry.Value;
    }
    const auto aFound = mySparse.emplace(theIndex, TheValue());
    if (aFound.second)
    {
      ++myCount;
    }
    return aFound.first->second;
  }

  //! The value of theIndex, or null when absent.
  const TheValue* Seek(int theIndex) const
  {
    if (theIndex >= 0 && static_cast<std::size_t>(theIndex) < myDense.size())
    {
      const Entry& anEntry = myDense[static_cast<std::size_t>(theIndex)];
      if (anEntry.IsBound || mySparse.empty())
      {
        return anEntry.IsBound ? &anEntry.Value : nullptr;
      }
    }
    const auto aFound = mySparse.find(theIndex);
    return aFound != mySparse.end() ? &aFound->second : nullptr;
  }

  int Count() const { return myCount; }

  //! Room for indices 0 to theCount - 1 without moving the flat array.
  void Reserve(int theCount)
  {
    if (theCount > 0)
    {
      myDense.reserve(static_cast<std::size_t>(theCount));
    }
  }

  //! Calls theFunction(index, value) for every entry in increasing index order.
  template <class TheFunction>
  void ForEach(TheFunction theFunction) const
  {
    std::vector<int> aSparse;
    aSparse.reserve(mySparse.size());
    for (const auto& anEntry : mySparse)
    {
      aSparse.push_back(anEntry.first);
    }
    std::sort(aSparse.begin(), aSparse.end());
    auto aNext = aSparse.begin();
    for (std::size_t i = 0; i < myDense.size(); ++i)
    {
      for (; aNext != aSparse.end() && *aNext < static_cast<int>(i); ++aNext)
      {
        theFunction(*aNext, mySparse.at(*aNext));
      }
      if (myDense[i].IsBound)
      {
        theFunction(static_cast<int>(i), myDense[i].Value);
      }
    }
    for (; aNext != aSparse.end(); ++aNext)
    {
      theFunction(*aNext, mySparse.at(*aNext));
    }
  }

private:
  struct Entry
  {
    TheValue Value = TheValue();
    bool IsBound = false;
  };

  // The flat array may grow to four times the entries held, and 1024 more:
  // one far index of a small file stays out of it.
  bool isDense(int theIndex) const
  {
    return theIndex >= 0
        && (static_cast<std::size_t>(theIndex) < myDense.size() || static_cast<std::size_t>(theIndex) < denseLimit());
  }

  std::size_t denseLimit() const { return 4 * static_cast<std::size_t>(myCount) + 1024; }

private:
  std::vector<Entry> myDense;
  std::unordered_map<int, TheValue> mySparse;
  int myCount = 0;
};

#endif
