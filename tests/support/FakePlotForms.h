/*
 * Puts itself in place as the plot window factory and turns what is done to its windows into lines
 * of Log. Each window refers back to the factory and writes there even while being freed, so
 * windows must go before the factory does.
 */
#pragma once

#include "plots/GraphPlot.h"

#include <string>
#include <vector>

// Plot windows that record, by graph name, each window made ("Create"),
// shown ("Show") and freed ("Free"); installed while the factory lives.
class TFakePlotFormFactory : public IPlotFormFactory {
public:
    // What SetPlotFormFactory returns is handed back to it at the end, so factories whose lives
    // overlap must end in reverse order.
    TFakePlotFormFactory() : fPrevious(SetPlotFormFactory(this)) {}
    ~TFakePlotFormFactory() override { SetPlotFormFactory(fPrevious); }
    TFakePlotFormFactory(const TFakePlotFormFactory&) = delete;
    TFakePlotFormFactory& operator=(const TFakePlotFormFactory&) = delete;

    std::unique_ptr<IPlotForm> CreatePlotForm(TGraphPlot& graph) override {
        Log.push_back("Create " + graph.Name());
        return std::make_unique<TForm>(*this, graph.Name());
    }

    std::vector<std::string> Log;

private:
    class TForm : public IPlotForm {
    public:
        // The window owns its copy of the name, so "Free" can be logged after the graph is gone.
        TForm(TFakePlotFormFactory& factory, std::string name)
            : fFactory(factory), fName(std::move(name)) {}
        ~TForm() override { fFactory.Log.push_back("Free " + fName); }
        void Show() override { fFactory.Log.push_back("Show " + fName); }

    private:
        TFakePlotFormFactory& fFactory;
        std::string fName;
    };

    IPlotFormFactory* fPrevious;
};
