#pragma once

#include "section/ElasticSectionFields.h"
#include "section/ElasticSectionLayout.h"

#include <QIcon>
#include <QWidget>
#include <vector>

class QToolButton;

// The fixed picture of a section shape with the dimensions the editor asks
// for. Each dimension has a small button on its dimension line; clicking it
// asks for the focus of the dimension's field.
class TSectionPicture : public QWidget {
    Q_OBJECT
public:
    explicit TSectionPicture(QWidget* parent = nullptr);

    TSectionPanel Panel() const { return fPanel; }
    void SetPanel(TSectionPanel panel);
    // The hotspot buttons of the current picture, in their order.
    const std::vector<QToolButton*>& Hotspots() const { return fHotspots; }

    QSize sizeHint() const override { return {300, 330}; }

signals:
    void HotspotClicked(TElasticField field);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceHotspots();

    TSectionPanel fPanel = TSectionPanel::None;
    std::vector<QToolButton*> fHotspots;
};

// The icon of a shape button: section types 0 to 5.
QIcon SectionTypeIcon(int sectiontype);
