#pragma once

#include "tables/Misc.h"

#include <functional>
#include <utility>
#include <vector>

// Compares two elements: negative when Item1 sorts before Item2, 0 when equal,
// positive when after.
template <class T> using TObjectListSortCompare = std::function<int(T* Item1, T* Item2)>;

// An ordered list of objects that, while OwnValues is True, owns them: an
// element is freed whenever the list removes or replaces it, and all of them
// when the list is destroyed (from the last to the first). Places may hold no
// object (nullptr). Indices outside the list raise the list-index error and
// leave the list unchanged.
template <class T> class TObjectList {
public:
    TObjectList() = default;
    ~TObjectList() { FreeFrom(0); }
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    bool OwnValues() const { return fOwnValues; }
    void SetOwnValues(bool value) { fOwnValues = value; }

    int Count() const { return static_cast<int>(fList.size()); }
    // Shrinking frees the elements from the last down to index n; growing adds
    // empty places.
    void SetCount(int n) {
        if (n < 0)
            throw EListError(Format("List count out of bounds (%d)", n));
        FreeFrom(n);
        fList.resize(n, nullptr);
    }

    T* Items(int index) const {
        CheckListIndex(index, Count());
        return fList[index];
    }
    void SetItems(int index, T* item) {
        CheckListIndex(index, Count());
        T* old = fList[index];
        fList[index] = item;
        if (fOwnValues && old != item)
            delete old;
    }
    T* First() const { return Items(0); }
    T* Last() const { return Items(Count() - 1); }

    int Add(T* item) {
        fList.push_back(item);
        return Count() - 1;
    }
    // Inserts before index (Count appends).
    void Insert(int index, T* item) {
        if (index < 0 || index > Count())
            RaiseListIndexError(index);
        fList.insert(fList.begin() + index, item);
    }
    void Delete(int index) {
        CheckListIndex(index, Count());
        T* item = fList[index];
        fList.erase(fList.begin() + index);
        if (fOwnValues)
            delete item;
    }
    // Removes the first occurrence of item and returns the index it had, or -1.
    // Only an element of the list is freed (when owned): an object the list
    // does not hold stays the caller's.
    int Remove(T* item) {
        int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }
    void Clear() {
        FreeFrom(0);
        fList.clear();
    }
    void Exchange(int index1, int index2) {
        CheckListIndex(index1, Count());
        CheckListIndex(index2, Count());
        std::swap(fList[index1], fList[index2]);
    }
    void Move(int CurIndex, int NewIndex) {
        CheckListIndex(CurIndex, Count());
        CheckListIndex(NewIndex, Count());
        T* item = fList[CurIndex];
        fList.erase(fList.begin() + CurIndex);
        fList.insert(fList.begin() + NewIndex, item);
    }
    int IndexOf(const T* item) const {
        for (int i = 0; i < Count(); ++i)
            if (fList[i] == item)
                return i;
        return -1;
    }
    // Quicksort in place; not stable.
    void Sort(const TObjectListSortCompare<T>& Compare) {
        if (!fList.empty())
            QuickSort(0, Count() - 1, Compare);
    }

private:
    // Frees (when owned) the elements from the last down to index n.
    void FreeFrom(int n) {
        if (!fOwnValues)
            return;
        for (int i = Count() - 1; i >= n; --i) {
            T* item = fList[i];
            fList[i] = nullptr;
            delete item;
        }
    }

    void QuickSort(int L, int R, const TObjectListSortCompare<T>& Compare) {
        int I;
        do {
            I = L;
            int J = R;
            T* P = fList[(L + R) / 2];
            do {
                while (Compare(fList[I], P) < 0)
                    ++I;
                while (Compare(fList[J], P) > 0)
                    --J;
                if (I <= J) {
                    std::swap(fList[I], fList[J]);
                    ++I;
                    --J;
                }
            } while (I <= J);
            if (L < J)
                QuickSort(L, J, Compare);
            L = I;
        } while (I < R);
    }

    std::vector<T*> fList;
    bool fOwnValues = true;
};

// Frees every object of a plain list from the last to the first, then the
// list itself; nothing when no list is given.
template <class T> void FreeObjectList(std::vector<T*>* list) {
    if (!list)
        return;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        delete *it;
    delete list;
}
