#include "tables/ObjectList.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Records the order in which elements are freed.
struct TFreed {
    std::vector<int> Order;
};

class TItem {
public:
    TItem(int value, TFreed* freed = nullptr) : Value(value), fFreed(freed) {}
    ~TItem() {
        if (fFreed)
            fFreed->Order.push_back(Value);
    }
    int Value;

private:
    TFreed* fFreed;
};

// An owning list of n items with values 0..n-1.
void FillList(TObjectList<TItem>& list, int n, TFreed& freed) {
    for (int i = 0; i < n; ++i)
        list.Add(new TItem(i, &freed));
}

TEST(ObjectList, FreesWhatItRemovesOrReplaces) {
    TFreed freed;
    TObjectList<TItem> list;
    FillList(list, 5, freed);
    list.Delete(1);
    EXPECT_EQ(freed.Order, std::vector<int>{1});
    list.SetItems(0, new TItem(10, &freed));
    EXPECT_EQ(freed.Order, (std::vector<int>{1, 0}));
    list.SetItems(0, list.Items(0)); // the object already there: nothing freed
    EXPECT_EQ(freed.Order.size(), 2u);
    EXPECT_EQ(list.Items(0)->Value, 10);
}

TEST(ObjectList, ShrinkingFreesFromTheLastDown) {
    TFreed freed;
    TObjectList<TItem> list;
    FillList(list, 5, freed);
    list.SetCount(2);
    EXPECT_EQ(freed.Order, (std::vector<int>{4, 3, 2}));
    list.SetCount(4);
    EXPECT_EQ(list.Items(3), nullptr);
    EXPECT_THROW(list.SetCount(-1), EListError);
    freed.Order.clear();
    list.Clear();
    EXPECT_EQ(freed.Order, (std::vector<int>{1, 0}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectList, DestroyFreesFromTheLastToTheFirst) {
    TFreed freed;
    {
        TObjectList<TItem> list;
        FillList(list, 3, freed);
    }
    EXPECT_EQ(freed.Order, (std::vector<int>{2, 1, 0}));
}

TEST(ObjectList, RemoveFreesOnlyAnElementItOwns) {
    TFreed freed;
    TObjectList<TItem> list;
    FillList(list, 3, freed);
    TItem* second = list.Items(1);
    EXPECT_EQ(list.Remove(second), 1);
    EXPECT_EQ(freed.Order, std::vector<int>{1});

    // An object the list does not hold stays alive and the caller's.
    auto stranger = std::make_unique<TItem>(99, &freed);
    EXPECT_EQ(list.Remove(stranger.get()), -1);
    EXPECT_EQ(freed.Order, std::vector<int>{1});
    EXPECT_EQ(stranger->Value, 99);

    // A list that does not own its elements frees nothing.
    TObjectList<TItem> borrowed;
    borrowed.SetOwnValues(false);
    borrowed.Add(stranger.get());
    EXPECT_EQ(borrowed.Remove(stranger.get()), 0);
    borrowed.Add(stranger.get());
    borrowed.Delete(0);
    borrowed.Add(stranger.get());
    EXPECT_EQ(freed.Order, std::vector<int>{1});
}

TEST(ObjectList, BadIndicesRaiseTheListErrorAndChangeNothing) {
    TFreed freed;
    TObjectList<TItem> list;
    FillList(list, 2, freed);
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Items(-1), EListError);
    EXPECT_THROW(list.Delete(2), EListError);
    EXPECT_THROW(list.Exchange(0, 2), EListError);
    EXPECT_THROW(list.Move(2, 0), EListError);
    auto item = std::make_unique<TItem>(7);
    EXPECT_THROW(list.Insert(3, item.get()), EListError);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(freed.Order.empty());

    TObjectList<TItem> empty;
    EXPECT_THROW(empty.First(), EListError);
    EXPECT_THROW(empty.Last(), EListError);
}

TEST(ObjectList, ReorderingOperations) {
    TFreed freed;
    TObjectList<TItem> list;
    FillList(list, 4, freed); // 0 1 2 3
    list.Exchange(0, 3);      // 3 1 2 0
    list.Move(1, 3);          // 3 2 0 1
    list.Insert(0, new TItem(9, &freed));
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.Items(i)->Value);
    EXPECT_EQ(values, (std::vector<int>{9, 3, 2, 0, 1}));
    EXPECT_EQ(list.First()->Value, 9);
    EXPECT_EQ(list.Last()->Value, 1);
    EXPECT_EQ(list.IndexOf(list.Items(2)), 2);
    EXPECT_TRUE(freed.Order.empty());
}

TEST(ObjectList, SortOrdersByTheComparison) {
    TObjectList<TItem> list;
    for (int value : {5, 3, 9, 1, 3, 7, 0})
        list.Add(new TItem(value));
    list.Sort([](TItem* a, TItem* b) { return a->Value - b->Value; });
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.Items(i)->Value);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 3, 3, 5, 7, 9}));
}

TEST(ObjectList, SortOfOneElementComparesItWithItself) {
    TObjectList<TItem> list;
    list.Add(new TItem(4));
    std::vector<std::pair<TItem*, TItem*>> calls;
    list.Sort([&](TItem* a, TItem* b) {
        calls.emplace_back(a, b);
        return 0;
    });
    ASSERT_FALSE(calls.empty());
    for (auto [a, b] : calls) {
        EXPECT_EQ(a, list.Items(0));
        EXPECT_EQ(b, list.Items(0));
    }
    TObjectList<TItem> empty;
    empty.Sort([](TItem*, TItem*) -> int { throw Exception("not called"); });
}

TEST(FreeObjectList, FreesFromTheLastThenTheList) {
    TFreed freed;
    auto* list = new std::vector<TItem*>{new TItem(0, &freed), new TItem(1, &freed)};
    FreeObjectList(list);
    EXPECT_EQ(freed.Order, (std::vector<int>{1, 0}));
    FreeObjectList<TItem>(nullptr);
}

} // namespace
