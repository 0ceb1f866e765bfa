@echo off
echo Kettős könyvelés
